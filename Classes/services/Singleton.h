#pragma once

#include <memory>

namespace zorv {

/// Keeps every singleton that has been made, so that the end of a run can destroy them all.
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase() = default;

    /// The youngest goes first, so each outlives those that were built upon it.
    static void destroyAll();

protected:
    SingletonBase() = default;
    static void keep(std::unique_ptr<SingletonBase> singleton);
};

/// `class Shop : public zorv::Singleton<Shop>` has one instance, made on first use and kept until the run ends.
template <class T>
class Singleton : public SingletonBase {
public:
    static T* getInstance() {
        if (!_instance) {
            _instance = new T;
            keep(std::unique_ptr<SingletonBase>(_instance));
        }
        return _instance;
    }

    ~Singleton() override { _instance = nullptr; }

private:
    friend T;
    Singleton() = default;

    static inline T* _instance = nullptr;
};

} // namespace zorv
