// The native methods of the host activity class, under the standard JNI names for the class
// set at build time (MAHJONG_JNI_HOST_CLASS), and the library's load hook, which installs the
// JNI host. The host may call them on any thread; the bridge hands their work to the main
// thread.
#include <jni.h>

#include <type_traits>

#include "base/WriteLog.h"
#include "bridge/HostActivity.h"
#include "bridge/HostCallbacks.h"
#include "bridge/jni/JniHostActivity.h"
#include "bridge/jni/JniRefs.h"

#define MAHJONG_JNI_JOIN_EXPANDED(prefix, method) prefix##_##method
#define MAHJONG_JNI_JOIN(prefix, method) MAHJONG_JNI_JOIN_EXPANDED(prefix, method)
#define HOST_NATIVE(method) MAHJONG_JNI_JOIN(MAHJONG_JNI_NATIVE_PREFIX, method)

static_assert(std::is_same_v<jint, int>, "the bridge takes the host's int arrays as int");

namespace {

// Hands the array's elements to `deliver` (which copies them) and releases them without
// copying anything back. A null array delivers an empty list.
template <typename Deliver>
void WithIntArray(JNIEnv* env, jintArray values, Deliver deliver) {
    if (!values) {
        deliver(nullptr, 0);
        return;
    }
    const jsize count = env->GetArrayLength(values);
    jint* elements = env->GetIntArrayElements(values, nullptr);
    if (ClearException(env) || !elements) {
        return;
    }
    deliver(elements, static_cast<size_t>(count));
    env->ReleaseIntArrayElements(values, elements, JNI_ABORT);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    JNIEnv* jni = static_cast<JNIEnv*>(env);
    // The library is loaded before its first log line, so the trace goes to the device's file.
    mjlog::SetLogDirectory(MAHJONG_PHONE_LOG_DIR);
    // Looked up here, where the application's class loader is in reach; other threads could
    // not find the class by name.
    LocalRef<jclass> hostClass(jni, jni->FindClass(MAHJONG_JNI_HOST_CLASS));
    if (ClearException(jni) || !hostClass) {
        return JNI_VERSION_1_6;  // no host class: every request does nothing
    }
    static JniHostActivity* host = new JniHostActivity(vm, hostClass.get());
    SetHostActivity(host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL HOST_NATIVE(orderSuccess)(JNIEnv*, jobject, jint productId) {
    orderSuccess(productId);
}

JNIEXPORT void JNICALL HOST_NATIVE(orderfaild)(JNIEnv*, jobject) {
    orderfaild();
}

JNIEXPORT void JNICALL HOST_NATIVE(dealParamList)(JNIEnv* env, jobject, jintArray values) {
    WithIntArray(env, values, [](const int* data, size_t count) { dealParamList(data, count); });
}

JNIEXPORT void JNICALL HOST_NATIVE(dealExchangeCode)(JNIEnv* env, jobject, jintArray values) {
    WithIntArray(env, values, [](const int* data, size_t count) { dealExchangeCode(data, count); });
}

JNIEXPORT void JNICALL HOST_NATIVE(exitConfirm)(JNIEnv*, jobject) {
    exitConfirm();
}

JNIEXPORT void JNICALL HOST_NATIVE(payShowAll)(JNIEnv*, jobject) {
    payShowAll();
}

JNIEXPORT void JNICALL HOST_NATIVE(payFailed)(JNIEnv*, jobject) {
    payFailed();
}

JNIEXPORT void JNICALL HOST_NATIVE(mobilePayReady)(JNIEnv*, jobject) {
    mobilePayReady();
}

JNIEXPORT void JNICALL HOST_NATIVE(telecomPayReady)(JNIEnv*, jobject) {
    telecomPayReady();
}

}  // extern "C"
