#pragma once

#include "Entity/Row.h"

/// A tune or an effect.
struct Sound {
    explicit Sound(const Row& row)
        : SoundID(row.integer("SoundID")), SoundKey(row.text("SoundKey")), SoundName(row.text("SoundName")),
          SceneID(row.integer("SceneID")), IsLoop(row.integer("IsLoop")), IsMusic(row.flag("IsMusic")),
          IosFile(row.optionalText("IosFile")), AndroidFile(row.optionalText("AndroidFile")),
          MusicFile(row.optionalText("MusicFile")) {}

    /// Empty when the row has no file.
    std::string soundFile() const { return MusicFile.empty() ? "" : AndroidFile + MusicFile + ".ogg"; }

    int SoundID;
    std::string SoundKey;
    std::string SoundName;
    int SceneID;
    int IsLoop;
    bool IsMusic;
    std::string IosFile;
    std::string AndroidFile; ///< The folder, with its slash.
    std::string MusicFile;   ///< Without its ending.
};
