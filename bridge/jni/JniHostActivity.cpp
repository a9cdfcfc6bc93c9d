/*
 * Carries each host request over JNI to a Java method of the same name. The public methods pack
 * their arguments and go through callVoid, callInt or callString, which all start with bind. That
 * finds the thread's environment, the current activity and the method anew for every call, so no
 * activity reference is held between calls. A failure at any step clears the pending Java
 * exception and comes back as false or an empty optional. The class reference, fixed at
 * construction, is the only lasting state.
 */
#include "bridge/jni/JniHostActivity.h"

#include "bridge/jni/JniRefs.h"
#include "bridge/jni/JniStrings.h"

// An activity object and one of its methods, found for a single call. Owns the local
// reference to the activity.
class JniHostActivity::BoundMethod {
  public:
    BoundMethod(JNIEnv* env, jobject activity, jmethodID method)
        : env(env), activity(activity), method(method) {}
    BoundMethod(BoundMethod&& other) noexcept
        : env(other.env), activity(other.activity), method(other.method) {
        // bind returns its object by moving it into an optional. Without this reset, the
        // moved-from object's destructor would delete the reference the optional still uses.
        other.activity = nullptr;
    }
    BoundMethod(const BoundMethod&) = delete;
    BoundMethod& operator=(const BoundMethod&) = delete;
    BoundMethod& operator=(BoundMethod&&) = delete;
    ~BoundMethod() {
        if (activity) {
            env->DeleteLocalRef(activity);
        }
    }

    JNIEnv* env;
    jobject activity;
    jmethodID method;
};

JniHostActivity::JniHostActivity(JavaVM* vm, jclass hostClass) : m_vm(vm), m_class(nullptr) {
    if (JNIEnv* env = currentEnv()) {
        // A local reference ends with the native call that made it and belongs to one thread; the
        // global one stays valid on every thread until it is deleted. If no environment is found,
        // m_class stays null and bind refuses every call.
        m_class = static_cast<jclass>(env->NewGlobalRef(hostClass));
    }
}

JniHostActivity::~JniHostActivity() {
    if (JNIEnv* env = currentEnv(); env && m_class) {
        env->DeleteGlobalRef(m_class);
    }
}

JNIEnv* JniHostActivity::currentEnv() const {
    void* env = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for on each call and never stored in the
    // object.
    const jint state = m_vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        // The thread stays attached for the rest of its life: the game's main thread runs
        // until the process ends.
        return m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK
                   ? static_cast<JNIEnv*>(env)
                   : nullptr;
    }
    return state == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::optional<JniHostActivity::BoundMethod> JniHostActivity::bind(const char* name,
                                                                  const char* signature) const {
    JNIEnv* env = currentEnv();
    if (!env || !m_class) {
        return std::nullopt;
    }
    const jmethodID getInstance =
        env->GetStaticMethodID(m_class, "getInstance", "()Ljava/lang/Object;");
    // The order of this test matters: a failed lookup returns null and also leaves an exception
    // pending, and most JNI calls are not allowed until it is cleared. Testing the pointer first
    // would skip the clearing.
    if (ClearException(env) || !getInstance) {
        return std::nullopt;
    }
    jobject activity = env->CallStaticObjectMethod(m_class, getInstance);
    if (ClearException(env) || !activity) {
        return std::nullopt;
    }
    // Takes ownership of the activity before the method is looked up, so the early return below
    // still releases the local reference.
    BoundMethod bound(env, activity, nullptr);
    // The method is looked up in m_class, the class given at construction, so it must be declared
    // there or inherited by it.
    bound.method = env->GetMethodID(m_class, name, signature);
    if (ClearException(env) || !bound.method) {
        return std::nullopt;
    }
    return bound;
}

bool JniHostActivity::callVoid(const char* name, const char* signature, const jvalue* args) const {
    std::optional<BoundMethod> bound = bind(name, signature);
    if (!bound) {
        return false;
    }
    // The A form reads its arguments from a jvalue array, which lets one helper serve every
    // signature; null is enough for "()V".
    bound->env->CallVoidMethodA(bound->activity, bound->method, args);
    // An exception thrown by the host's method ends with the method; the game goes on.
    ClearException(bound->env);
    // True even if the method threw: the result says that the host has the method, not that it
    // succeeded.
    return true;
}

std::optional<int> JniHostActivity::callInt(const char* name) const {
    std::optional<BoundMethod> bound = bind(name, "()I");
    if (!bound) {
        return std::nullopt;
    }
    const jint answer = bound->env->CallIntMethod(bound->activity, bound->method);
    // After an exception the returned number means nothing, so it is dropped and the caller falls
    // back to its own default.
    if (ClearException(bound->env)) {
        return std::nullopt;
    }
    return answer;
}

std::optional<std::string> JniHostActivity::callString(const char* name) const {
    std::optional<BoundMethod> bound = bind(name, "()Ljava/lang/String;");
    if (!bound) {
        return std::nullopt;
    }
    // The LocalRef frees the Java string on every way out, after the return value has been built
    // from it.
    LocalRef<jstring> answer(bound->env, static_cast<jstring>(bound->env->CallObjectMethod(
                                             bound->activity, bound->method)));
    // A null answer is no answer: the caller keeps what it had (the cached version name).
    if (ClearException(bound->env) || !answer) {
        return std::nullopt;
    }
    return JStringToUtf8(bound->env, answer.get());
}

bool JniHostActivity::showExitDialog() {
    return callVoid("showExitDialog", "()V", nullptr);
}

bool JniHostActivity::showToast(const std::string& text) {
    JNIEnv* env = currentEnv();
    if (!env) {
        return false;
    }
    // The Java string has to outlive the call, since args below holds only its bare handle and
    // keeps nothing alive.
    LocalRef<jstring> hostText(env, str2jstring(env, text.c_str()));
    if (!hostText) {
        return false;
    }
    jvalue args[1];
    args[0].l = hostText.get();
    return callVoid("showToast", "(Ljava/lang/String;)V", args);
}

bool JniHostActivity::postGreenPrivacey() {
    return callVoid("postGreenPrivacey", "()V", nullptr);
}

bool JniHostActivity::callLogin() {
    return callVoid("callLogin", "()V", nullptr);
}

bool JniHostActivity::buyDiamondSend(int productId) {
    jvalue args[1];
    // A jvalue is an untagged union, so the field written must match the signature: i for "I", l
    // for an object. The compiler cannot catch a mismatch.
    args[0].i = productId;
    return callVoid("buyDiamondSend", "(I)V", args);
}

bool JniHostActivity::buyWithSdkSend(int productId, int kind) {
    jvalue args[2];
    // The array order is the parameter order: with product 3 and kind 1, "(II)V" receives 3, then
    // 1.
    args[0].i = productId;
    args[1].i = kind;
    return callVoid("buyWithSdkSend", "(II)V", args);
}

bool JniHostActivity::setPayType(int type) {
    jvalue args[1];
    args[0].i = type;
    return callVoid("setPayType", "(I)V", args);
}

bool JniHostActivity::showMoreGame() {
    return callVoid("showMoreGame", "()V", nullptr);
}

bool JniHostActivity::showExchangeDialog() {
    return callVoid("showExchangeDialog", "()V", nullptr);
}

std::optional<int> JniHostActivity::getGreenPrivacy() {
    // callInt fixes the signature to "()I", so a host method with parameters or another return
    // type counts as missing.
    return callInt("getGreenPrivacy");
}

std::optional<int> JniHostActivity::getIsLoginIn() {
    return callInt("getIsLoginIn");
}

std::optional<std::string> JniHostActivity::getVersionName() {
    return callString("getVersionName");
}

std::optional<std::string> JniHostActivity::getChannelID() {
    return callString("getChannelID");
}

std::optional<std::string> JniHostActivity::getExchangeCode() {
    return callString("getExchangeCode");
}

std::optional<std::string> JniHostActivity::getDeviceId() {
    return callString("getDeviceId");
}
