#pragma once

/// The names under which screens that don't hold each other tell each other news. Only two carry a number.
namespace Notify {

inline constexpr const char* kGoBackMenu = "ENotify_Finish_GoBackMenu";
inline constexpr const char* kFinishWatchVideo = "ENotify_Finish_WatchVideo";
inline constexpr const char* kOfferWallReward = "ENotify_OfferWall_Reward"; ///< Carries the coins earned.
inline constexpr const char* kRefreshCoin = "ENotify_RefreshCoin";
inline constexpr const char* kRefresh = "ENotify_Refresh";
inline constexpr const char* kUnlockItem = "ENotify_UnlockItem";
inline constexpr const char* kUnlockReward = "ENotify_UnlockReward";
inline constexpr const char* kCapturePhoto = "ENotify_CapturePhoto";
inline constexpr const char* kDialogTip = "ENotify_Dialog_Tip"; ///< Carries a MESSAGE_ID.
inline constexpr const char* kRefreshRewardShow = "ENotify_RefreshRewardShow";
inline constexpr const char* kOpenDoor = "ENotify_OpenDoor";
inline constexpr const char* kCloseDoor = "ENotify_CloseDoor";
inline constexpr const char* kShowRoleGuide = "ENotify_ShowRoleGuid";
inline constexpr const char* kFinishJob = "ENotify_FinishJob";
inline constexpr const char* kFinishPrepareToy = "ENotify_FinishPrepareToy";
inline constexpr const char* kRefreshTips = "ENotify_RefreshTips";
inline constexpr const char* kPopCancelForm = "ENotify_Pop_CancelForm";
inline constexpr const char* kRestoreAfterMiniGame = "Enum_Restore_AfterMiniGame";

} // namespace Notify
