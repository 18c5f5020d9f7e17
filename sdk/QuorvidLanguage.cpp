/*
 * Chooses the consent prompt's wording from a fixed table by language code and publishes it in
 * three static strings. Creating the instance does not fill them: they stay empty until init()
 * runs, so init() has to come before the prompt is built. A language change shows only after
 * another init(). The strings belong to the class and not to the instance, which is why the test
 * reset has to clear them separately.
 */
#include "QuorvidLanguage.h"

#include "SingletonRegistry.h"
#include "engine/base/Application.h"

std::string QuorvidLanguage::_privacyDes;
std::string QuorvidLanguage::_privacyLink;
std::string QuorvidLanguage::_privacyButton;
// The texts are static: registered at load, before any instance.
REGISTER_STATIC_STATE_RESET(QuorvidLanguage);

namespace {

// Holding the pointer in a function-local static means it is constructed on the first call,
// whatever order the source files' statics are initialised in.
std::unique_ptr<QuorvidLanguage>& instanceSlot() {
    static std::unique_ptr<QuorvidLanguage> instance;
    return instance;
}

// One table row. The pointers refer to string literals, which live for the whole run, so a row
// owns nothing and copying a pointer to it is enough.
struct ConsentTexts {
    const char* code;
    const char* explanation;
    const char* link;
    const char* button;
};

// English first: every language without a row of its own takes it.
const ConsentTexts kConsentTexts[] = {
    {"en", "To continue, you need to confirm that you have read and agree to our Privacy Policy", "Privacy Policy", "Accept"},
    {"zh", "要继续游戏，您需要确认您已经阅读并且同意我们的《隐私政策》", "隐私政策", "接受"},
    {"fr", "Pour continuer, vous devez confirmer que vous avez lu et accepté notre Politique de confidentialité", "Politique de confidentialité", "Acceptez"},
    {"it", "Per continuare, è necessario confermare di aver letto e accettato la nostra Informativa sulla privacy", "Informativa sulla privacy", "accettare"},
    {"de", "Um fortzufahren, müssen Sie bestätigen, dass Sie unsere Datenschutzrichtlinie gelesen haben und ihr zustimmen", "Datenschutz-Bestimmungen", "Akzeptieren"},
    {"es", "Para continuar, debe confirmar que ha leído y acepta nuestra Política de privacidad", "Política de privacidad", "Aceptar"},
    {"ru", "Чтобы продолжить, вам необходимо подтвердить, что вы прочитали и согласны с нашей Политикой конфиденциальности", "политика конфиденциальности", "принимать"},
    {"ko", "계속하려면 개인 정보 보호 정책을 읽고 동의했는지 확인해야합니다.", "개인 정보 보호 정책", "동의"},
    {"ja", "続行するには、あなたが私たちのプライバシーポリシーを読み、同意したことを確認する必要があります", "プライバシーポリシー", "同意する"},
    {"hu", "A folytatáshoz meg kell erősítenie, hogy elolvastad és elfogadtad az adatvédelmi irányelveinket", "Adatvédelmi irányelvek", "elfogad"},
    {"pt", "Para continuar, você precisa confirmar que leu e concorda com nossa Política de Privacidade", "Política de Privacidade", "Aceitar"},
    {"ar", "للمتابعة ، تحتاج إلى تأكيد أنك قد قرأت سياسة الخصوصية الخاصة بنا وتوافق عليها", "سياسة الخصوصية", "قبول"},
    {"pl", "Aby kontynuować, musisz potwierdzić, że przeczytałeś i akceptujesz naszą Politykę prywatności", "Polityka prywatności", "Akceptuj"},
    {"tr", "Devam etmek için Gizlilik Politikamızı okuduğunuzu ve kabul ettiğinizi onaylamanız gerekir", "Gizlilik Politikası", "Kabul etmek"},
    {"uk", "Щоб продовжити, потрібно підтвердити, що прочитали та погоджуєтеся з нашою Політикою конфіденційності", "Політика конфіденційності", "Прийміть"},
    {"ro", "Pentru a continua, trebuie să confirmați că ați citit și sunteți de acord cu Politica de confidențialitate", "Politica de confidentialitate", "Accept"},
    {"bg", "За да продължите, трябва да потвърдите, че сте прочели и приемете нашата Декларация за поверителност", "Правила за поверителност", "приемам"},
    {"th", "หากต้องการดำเนินการต่อคุณต้องยืนยันว่าคุณได้อ่านและยอมรับนโยบายส่วนบุคคลของเราแล้ว", "นโยบายส่วนบุคคล", "ยอมรับ"},
    {"hi", "जारी रखने के लिए, आपको यह पुष्टि करने की आवश्यकता है कि आपने हमारी गोपनीयता नीति को पढ़ लिया है और उससे सहमत हूं", "गोपनीयता नीति", "स्वीकार करना"},
    {"ms", "Untuk meneruskan, anda perlu mengesahkan bahawa anda telah membaca dan bersetuju dengan Dasar Privasi kami", "Dasar Privasi", "Terima"},
    {"in", "Untuk melanjutkan, Anda perlu mengonfirmasi bahwa Anda telah membaca dan menyetujui Kebijakan Privasi kami", "Kebijakan Privasi", "Terima"},
    {"vi", "Để tiếp tục, bạn cần xác nhận rằng bạn đã đọc và đồng ý với Chính sách bảo mật của chúng tôi", "Chính sách bảo mật", "Chấp nhận"},
    {"tl", "Upang magpatuloy, kailangan mong kumpirmahin na iyong nabasa at sumang-ayon sa aming Patakaran sa Pagkapribado", "Patakaran sa Pagkapribado", "Tanggapin"},
};

}  // namespace

// The reset hook is registered in the creating branch, so it goes with a new instance and not with
// every call. After resetForTest() the next call creates and registers again.
QuorvidLanguage* QuorvidLanguage::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidLanguage>();
        REGISTER_SINGLETON_RESET(QuorvidLanguage);
    }
    return slot.get();
}

// Pointers handed out by getInstance() earlier dangle after this.
void QuorvidLanguage::resetForTest() {
    instanceSlot().reset();
    _privacyDes.clear();
    _privacyLink.clear();
    _privacyButton.clear();
}

// The comparison needs the whole code to be equal: "fr" takes the French row, while "fr-CA" or
// "sv" matches none and keeps English. The codes in the table are distinct, so running through to
// the end without a break still finds at most one match.
void QuorvidLanguage::init() {
    const std::string code = engine::Application::getCurrentLanguageCode();
    // Starting at row 0 means the pointer is never null below. It also makes the position of the
    // English row matter: another row put first would become the fallback.
    const ConsentTexts* texts = &kConsentTexts[0];
    for (const ConsentTexts& row : kConsentTexts)
        if (code == row.code) texts = &row;
    // These assignments copy the literals and replace whatever an earlier init() left, so calling
    // it repeatedly is fine.
    _privacyDes = texts->explanation;
    _privacyLink = texts->link;
    _privacyButton = texts->button;
}
