/*
 * Holds the translated words as one constant table and finds a language's entry by its code. The
 * entries are filled by position and every field is a plain string pointer, so two swapped strings
 * still compile and simply show in the wrong place. Long texts are split into adjacent literals
 * that the compiler joins with nothing between them: the space at the end of a piece is part of
 * the sentence, and a lost comma would merge two fields and shift the ones after it. The newlines
 * inside some button labels are deliberate parts of the text.
 */
#include "shell/texts.h"

namespace shell {

// Fields in the order of ScreenTexts: terms, privacy; consent title, body, link, confirmation, yes, no.
const std::array<ScreenTexts, 14> kScreenTexts = {{
    {
        // English
        "en",
        "Term of use",
        "Privacy Policy",
        "Personalize Your Ad Experience",
        "This app personalizes your advertising experience using Appodeal. Appodeal and its partners may "
        "collect and process personal data such as device identifiers, location data, and other demographic "
        "and interest data to provide advertising experience tailored to you. By consenting to this improved "
        "ad experience, you'll see ads that Appodeal and its partners believe are more relevant to you.",
        "Learn more (privacy policy)",
        "By agreeing, you confirm that you are over the age of 16 and would like a personalized ad "
        "experience.",
        "Yes, i agree",
        "No I do not agree",
    },
    {
        // Russian
        "ru",
        "Условия пользования",
        "Политика \nконфиденциальности",
        "Персонализируйте свою рекламу",
        "Это приложение персонализирует вашу рекламу с помощью Appodeal. Appodeal и его партнёры могут "
        "собирать и обрабатывать персональные данные, такие как идентификаторы устройства, данные о "
        "местоположении и другие демографические данные и данные об интересах, чтобы показывать рекламу, "
        "подобранную для вас. Соглашаясь на эту улучшенную рекламу, вы будете видеть объявления, которые "
        "Appodeal и его партнёры считают более подходящими для вас.",
        "Узнать больше (политика конфиденциальности)",
        "Соглашаясь, вы подтверждаете, что вы старше 16 лет и хотели бы получить персонализированную "
        "рекламу.",
        "Да, я согласен",
        "Нет, я не согласен",
    },
    {
        // German
        "ge",
        "Nutzungsbedinungen",
        "Datenschutz-Bestimmungen",
        "Personalisieren Sie Ihre Anzeigen",
        "Diese App personalisiert Ihre Werbung mit Appodeal. Appodeal und seine Partner können "
        "personenbezogene Daten wie Gerätekennungen, Standortdaten sowie andere demografische und "
        "interessenbezogene Daten erheben und verarbeiten, um Ihnen auf Sie zugeschnittene Werbung zu "
        "bieten. Wenn Sie dieser verbesserten Werbung zustimmen, sehen Sie Anzeigen, die Appodeal und seine "
        "Partner für Sie für relevanter halten.",
        "Erfahren Sie mehr (Datenschutzerklärung)",
        "Mit Ihrer Zustimmung bestätigen Sie, dass Sie über 16 Jahre alt sind und personalisierte Werbung "
        "erhalten möchten.",
        "Ja ich bin einverstanden",
        "Nein, ich stimme nicht zu",
    },
    {
        // Spanish
        "sp",
        "Terminos de uso",
        "Política de privacidad",
        "Personaliza tus anuncios",
        "Esta aplicación personaliza tu experiencia publicitaria con Appodeal. Appodeal y sus socios pueden "
        "recopilar y tratar datos personales, como identificadores del dispositivo, datos de ubicación y "
        "otros datos demográficos y de intereses, para ofrecerte una experiencia publicitaria adaptada a ti. "
        "Al aceptar esta experiencia publicitaria mejorada, verás anuncios que Appodeal y sus socios "
        "consideran más relevantes para ti.",
        "Obtenga más información (política de privacidad)",
        "Al aceptar, usted reconoce que tiene más de 16 años y que desea recibir publicidad personalizada.",
        "Sí estoy de acuerdo",
        "No, no estoy de acuerdo",
    },
    {
        // French
        "fr",
        "Conditions d'utilisation",
        "Politique de confidentialité",
        "Personnalisez vos annonces",
        "Cette application personnalise votre expérience publicitaire à l'aide d'Appodeal. Appodeal et ses "
        "partenaires peuvent collecter et traiter des données personnelles, telles que les identifiants de "
        "l'appareil, les données de localisation et d'autres données démographiques et d'intérêts, afin de "
        "vous proposer une expérience publicitaire adaptée. En acceptant cette expérience publicitaire "
        "améliorée, vous verrez des annonces qu'Appodeal et ses partenaires jugent plus pertinentes pour "
        "vous.",
        "En savoir plus (politique de confidentialité)",
        "En acceptant, vous reconnaissez avoir plus de 16 ans et souhaiter recevoir une publicité "
        "personnalisée.",
        "Oui je suis d'accord",
        "Non je ne suis pas d'accord",
    },
    {
        // Hindi
        "hi",
        "उपयोग की शर्त",
        "गोपनीयता नीति",
        "अपने विज्ञापनों को निजीकृत करें",
        "यह ऐप Appodeal का उपयोग करके आपके विज्ञापन अनुभव को निजीकृत करता है। Appodeal और उसके साझेदार आपके अनुरूप "
        "विज्ञापन अनुभव प्रदान करने के लिए डिवाइस पहचानकर्ता, स्थान डेटा और अन्य जनसांख्यिकीय व रुचि संबंधी डेटा जैसे व्यक्तिगत "
        "डेटा एकत्र और संसाधित कर सकते हैं। इस बेहतर विज्ञापन अनुभव के लिए सहमति देकर, आप ऐसे विज्ञापन देखेंगे जिन्हें Appodeal "
        "और उसके साझेदार आपके लिए अधिक प्रासंगिक मानते हैं।",
        "अधिक जानें (गोपनीयता नीति)",
        "सहमत होकर, आप स्वीकार करते हैं कि आप 16 वर्ष से अधिक उम्र के हैं और व्यक्तिगत विज्ञापन प्राप्त करना चाहेंगे।",
        "हाँ मैं सहमत हूँ",
        "नहीं मैं सहमत नहीं हूं",
    },
    {
        // Japanese
        "ja",
        "利用規約",
        "個人情報保護方針",
        "広告をパーソナライズ",
        "このアプリはAppodealを使用して広告をパーソナライズします。Appodealとそのパートナーは、お客様に合わせ"
        "た広告を提供するために、デバイス識別子、位置情報、その他の属性や興味・関心に関するデータなどの個人デ"
        "ータを収集・処理することがあります。この改善された広告に同意すると、Appodealとそのパートナーがお客様"
        "により関連性が高いと考える広告が表示されます。",
        "詳細（プライバシーポリシー）",
        "同意することにより、16歳以上であり、パーソナライズされた広告の受信を希望することを認めます。",
        "はい私は同意する",
        "いいえ、同意しません",
    },
    {
        // Korean
        "ko",
        "사용 기간",
        "개인 정보 정책",
        "광고를 맞춤 설정",
        "이 앱은 Appodeal을 사용하여 광고 경험을 맞춤 설정합니다. Appodeal 및 파트너는 귀하에게 맞춤화된 "
        "광고 경험을 제공하기 위해 기기 식별자, 위치 데이터, 기타 인구통계 및 관심사 데이터와 같은 개인 "
        "데이터를 수집하고 처리할 수 있습니다. 이 개선된 광고 경험에 동의하면 Appodeal 및 파트너가 귀하와 더 "
        "관련이 있다고 판단하는 광고가 표시됩니다.",
        "자세한 정보 (개인 정보 보호 정책)",
        "동의함으로써 귀하는 16 세 이상이며 개인화 된 광고를 받고 싶다는 것을 인정합니다.",
        "그래, 난 동의",
        "아니요 동의하지 않습니다",
    },
    {
        // Italian
        "it",
        "Termini di utilizzo",
        "politica sulla riservatezza",
        "Personalizza i tuoi annunci",
        "Questa app personalizza la tua esperienza pubblicitaria tramite Appodeal. Appodeal e i suoi partner "
        "possono raccogliere e trattare dati personali come identificatori del dispositivo, dati sulla "
        "posizione e altri dati demografici e di interesse per offrirti un'esperienza pubblicitaria su "
        "misura per te. Acconsentendo a questa esperienza pubblicitaria migliorata, vedrai annunci che "
        "Appodeal e i suoi partner ritengono più pertinenti per te.",
        "Scopri di più (informativa sulla privacy)",
        "Accettando, riconosci di avere più di 16 anni e desideri ricevere pubblicità personalizzata.",
        "si, sono d'accordo",
        "No, non sono d'accordo",
    },
    {
        // Portuguese
        "po",
        "Termo de uso",
        "Política de Privacidade",
        "Personalize seus anúncios",
        "Este aplicativo personaliza sua experiência de publicidade usando a Appodeal. A Appodeal e seus "
        "parceiros podem coletar e processar dados pessoais, como identificadores do dispositivo, dados de "
        "localização e outros dados demográficos e de interesses, para oferecer uma experiência de "
        "publicidade adaptada a você. Ao consentir com esta experiência de anúncios aprimorada, você verá "
        "anúncios que a Appodeal e seus parceiros consideram mais relevantes para você.",
        "Saiba mais (política de privacidade)",
        "Ao concordar, você reconhece que tem mais de 16 anos e gostaria de receber publicidade "
        "personalizada.",
        "sim eu concordo",
        "Não, eu não concordo",
    },
    {
        // Chinese
        "ch",
        "使用期限",
        "隱私政策",
        "个性化您的广告",
        "此应用使用 Appodeal 为您提供个性化的广告体验。Appodeal "
        "及其合作伙伴可能会收集和处理个人数据，例如设备标识符、位置数据以及其他人口统计和兴趣数据，以便为您提"
        "供量身定制的广告体验。同意此改进的广告体验后，您将看到 Appodeal 及其合作伙伴认为与您更相关的广告。",
        "了解更多信息（隐私政策）",
        "同意即表示您承认您已经16岁以上，并希望收到个性化广告。",
        "是的我同意",
        "不，我不同意",
    },
    {
        // Thai
        "ta",
        "ระยะเวลาของการใช้งาน",
        "นโยบายความเป็นส่วนตัว",
        "ปรับเปลี่ยนโฆษณาในแบบของคุณ",
        "แอปนี้ปรับเปลี่ยนประสบการณ์โฆษณาให้เป็นแบบของคุณโดยใช้ Appodeal Appodeal "
        "และพันธมิตรอาจเก็บรวบรวมและประมวลผลข้อมูลส่วนบุคคล เช่น ตัวระบุอุปกรณ์ ข้อมูลตำแหน่ง "
        "และข้อมูลด้านประชากรศาสตร์และความสนใจอื่นๆ เพื่อมอบประสบการณ์โฆษณาที่เหมาะกับคุณ เมื่อยินยอมรับประสบการณ์โฆษณาที่ดีขึ้นนี้ "
        "คุณจะเห็นโฆษณาที่ Appodeal และพันธมิตรเชื่อว่าเกี่ยวข้องกับคุณมากกว่า",
        "ค้นหาเพิ่มเติม (นโยบายความเป็นส่วนตัว)",
        "เมื่อยอมรับคุณยอมรับว่าคุณมีอายุมากกว่า 16 ปีและต้องการรับโฆษณาส่วนบุคคล",
        "ใช่ฉันเห็นด้วย",
        "ไม่ฉันไม่เห็นด้วย",
    },
    {
        // Turkish
        "tu",
        "Kullanım \nŞartları",
        "Gizlilik \nPolitikası",
        "Reklam Deneyiminizi Kişiselleştirin",
        "Bu uygulama, Appodeal kullanarak reklam deneyiminizi kişiselleştirir. Appodeal ve iş ortakları, "
        "size özel bir reklam deneyimi sunmak için cihaz tanımlayıcıları, konum verileri ve diğer demografik "
        "veriler ile ilgi alanı verileri gibi kişisel verileri toplayabilir ve işleyebilir. Bu geliştirilmiş "
        "reklam deneyimine onay vererek, Appodeal ve iş ortaklarının sizin için daha alakalı olduğunu "
        "düşündüğü reklamları görürsünüz.",
        "Daha fazla bilgi edinin (gizlilik politikası)",
        "Kabul ederek, 16 yaşından büyük olduğunuzu ve kişiselleştirilmiş bir reklam deneyimi istediğinizi "
        "onaylıyorsunuz.",
        "Evet katılıyorum",
        "Hayır katılmıyorum",
    },
    {
        // Vietnamese
        "vi",
        "Điều khoản \nsử dụng",
        "Chính sách \nbảo mật",
        "Cá nhân hóa trải nghiệm quảng cáo của bạn",
        "Ứng dụng này cá nhân hóa trải nghiệm quảng cáo của bạn bằng Appodeal. Appodeal và các đối tác có "
        "thể thu thập và xử lý dữ liệu cá nhân như mã nhận dạng thiết bị, dữ liệu vị trí cùng các dữ liệu "
        "nhân khẩu học và sở thích khác để mang đến trải nghiệm quảng cáo phù hợp với bạn. Khi đồng ý với "
        "trải nghiệm quảng cáo được cải thiện này, bạn sẽ thấy những quảng cáo mà Appodeal và các đối tác "
        "cho là phù hợp hơn với bạn.",
        "Tìm hiểu thêm (chính sách bảo mật)",
        "Bằng cách đồng ý, bạn xác nhận rằng bạn trên 16 tuổi và muốn trải nghiệm quảng cáo được cá nhân "
        "hóa.",
        "Vâng tôi đồng ý",
        "Không, tôi không đồng ý",
    },
}};

// The match is exact and case-sensitive, on the app's own codes, which are not all the ISO ones:
// German is "ge", Spanish "sp", Portuguese "po", Chinese "ch", Thai "ta" and Turkish "tu". So "de"
// or "EN" finds no entry and falls through to the last line, as does the "" that readLanguage
// gives before a choice is made. The fallback is silent: nothing is logged. The reference returned
// points into the constant table, which lives as long as the program, so a caller may keep it and
// must not free anything.
const ScreenTexts& textsFor(const std::string& code) {
    // Goes through the table in order and stops at the first match: "ja" is found on the seventh
    // comparison and gives kScreenTexts[6]. A second entry with the same code would never be
    // reached. The loop variable has to be a reference, since returning a copy would leave the
    // caller with a dangling one. Each of the 14 slots needs a code: the array would still compile
    // with an entry too few, but its last slot would hold null pointers, and comparing a
    // std::string with a null pointer is undefined behaviour.
    for (const ScreenTexts& t : kScreenTexts)
        if (code == t.code) return t;
    // English is picked by its position, not by its code, so it has to stay the first entry; with
    // Russian moved to the front, unknown codes would show Russian. This line also hides a
    // forgotten translation. A code added to isLanguageCode but not to the table would be stored
    // and read back as valid, while these texts appeared in English. A new language therefore
    // needs its code in that list, its entry here, and the array size raised in both the header
    // and the definition.
    return kScreenTexts[0];
}

}  // namespace shell
