// Small helpers that keep JNI calls from leaking local references or leaving an exception
// pending (any later JNI call with a pending exception is an error).
#pragma once

#include <jni.h>

// Deletes its local reference when it goes out of scope.
template <typename T>
class LocalRef {
  public:
    LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    ~LocalRef() {
        if (m_ref) {
            m_env->DeleteLocalRef(m_ref);
        }
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }

  private:
    JNIEnv* m_env;
    T m_ref;
};

// True when an exception was pending; it is cleared so that the caller can go on.
inline bool ClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}
