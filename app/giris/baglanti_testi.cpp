/*
 * Probes the way from this computer to the API one step at a time and turns the findings into
 * statuses, notes, advice and a plain-text report. calistir walks adimlar_ in order, adimCalistir
 * picks the method by key, and that method writes its result into its own TestAdimi; all but the
 * last two steps await a probe under a time limit. Later steps lean on earlier ones: tcp reads
 * cozulenAdresler_, tls reads the TCP step's status, and oneriler weighs the statuses together
 * with saatFarki_ and tcpHatasi_. Notes are appended and nothing is reset, so one object serves
 * one run.
 */
#include "app/giris/baglanti_testi.h"

#include "app/giris/baglanti_yoklayici.h"
#include "app/giris/sureli_gorev.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace tarvix {

using namespace std::chrono;

namespace {

// A step that ran out of its time limit; the run turns it into "Zaman aşımı (… sn)".
struct SureAsimi {
    // The limit that was exceeded, carried along so that calistir can name it in the step's
    // result.
    milliseconds sinir;
};

// Five minutes, in either direction. The HTTPS step's note and the advice in oneriler share this
// bound, so the two agree on when a clock counts as wrong.
constexpr milliseconds kNormalSaatFarki{300000};

const QString kDnsNotu = QStringLiteral(
    "DNS çalışmıyor ya da engelli. Vekil sunucu kullanılan ağda bu normal olabilir (HTTPS adımına bakın).");
const QString kDepoNotu = QStringLiteral(
    "Oturum anahtarı ve cihaz kimliği burada tutulur; giriş bu adım olmadan başlayamaz. Olası neden: sistem "
    "anahtar zinciri (Secret Service / KWallet) çalışmıyor, kilitli ya da erişimi engelli.");

// Goes with the memory-only warning, where sign-in still works; kDepoNotu goes with a failed
// store, where it does not.
const QString kBellekNotu = QStringLiteral(
    "Sistem anahtar zinciri (Secret Service: GNOME Anahtarlık, KWallet) yanıt vermiyor. Giriş yapılabilir, "
    "ama oturum program kapanınca unutulur ve \"Beni hatırla\" işe yaramaz.");

// Blanks pad the shorter words to seven letters, so the labels of finished steps are all nine
// characters wide and line up in the report. There is no default branch, which lets the compiler
// point out a status added later without a label.
QString durumEtiketi(AdimDurumu durum) {
    switch (durum) {
    case AdimDurumu::bekliyor:
        return QStringLiteral("[BEKLİYOR]");
    case AdimDurumu::calisiyor:
        return QStringLiteral("[SÜRÜYOR]");
    case AdimDurumu::basarili:
        return QStringLiteral("[TAMAM  ]");
    case AdimDurumu::uyari:
        return QStringLiteral("[UYARI  ]");
    case AdimDurumu::hata:
        return QStringLiteral("[HATA   ]");
    case AdimDurumu::atlandi:
        return QStringLiteral("[ATLANDI]");
    }
    return {};
}

QString metinHatasi(const std::exception &hata) {
    return QString::fromUtf8(hata.what());
}

} // namespace

// A friend of BaglantiTesti because tekSatir is private there. Error texts from libraries may span
// several lines, while a step's result has to fit on one.
QString kisaHata(const std::exception &hata, int enFazla) {
    return BaglantiTesti::tekSatir(metinHatasi(hata), enFazla);
}

// Builds the target address first and the step list second, because the TCP step's title calls
// port(), which reads hedef_.
BaglantiTesti::BaglantiTesti(std::shared_ptr<BaglantiYoklayici> yoklayici, const QUrl &tabanUrl,
                             BaglantiTestiAyarlari ayarlar, Sureler sureler)
    : yoklayici_(std::move(yoklayici)), hedef_(tabanUrl), ayarlar_(std::move(ayarlar)), sureler_(sureler) {
    // Trailing slashes go before the path is added, so "/api/" and "/api" both give
    // "/api/auth/me", and a bare "/" gives "/auth/me" instead of "//auth/me".
    QString yol = hedef_.path();
    while (yol.endsWith(u'/'))
        yol.chop(1);
    hedef_.setPath(yol + QStringLiteral("/auth/me"));
    // A login in the configured address must not reach the report.
    hedef_.setUserInfo(QString());
    // A query or fragment in the base address would otherwise end up behind the new path, in the
    // request as well as in the report.
    hedef_.setQuery(QString());
    hedef_.setFragment(QString());

    const auto ekle = [this](const char *anahtar, const QString &baslik) {
        TestAdimi adim;
        adim.anahtar = QString::fromLatin1(anahtar);
        adim.baslik = baslik;
        adimlar_.append(adim);
    };
    // This order is the order of the run and of the numbers in the report. dns must stay before
    // tcp and tcp before tls, since each reads the result of the one before. A key added here also
    // needs its branch in adimCalistir, or its step would stay at "calisiyor".
    ekle("dns", QStringLiteral("DNS çözümleme"));
    ekle("tcp", QStringLiteral("TCP bağlantısı (") + QString::number(port()) + u')');
    ekle("tls", QStringLiteral("TLS el sıkışması"));
    ekle("https", QStringLiteral("HTTPS / API erişimi"));
    ekle("depo", QStringLiteral("Cihaz deposu (güvenli depo)"));
    ekle("cihaz", QStringLiteral("Cihaz bilgisi"));
    ekle("vekil", QStringLiteral("Vekil sunucu ayarı"));
    ekle("surum", QStringLiteral("Sürüm"));
}

BaglantiTesti::~BaglantiTesti() = default;

// A port written in the address wins. Without one, http gives 80 and any other scheme 443.
int BaglantiTesti::port() const {
    return hedef_.port(hedef_.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443);
}

// None switches the address comparison in dns() off: either no production address is configured,
// or the test runs against another host, whose address says nothing about a wrong redirection.
std::optional<QString> BaglantiTesti::beklenenAdres() const {
    if (ayarlar_.uretimAdresi.trimmed().isEmpty() ||
        host().compare(ayarlar_.uretimHost, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return ayarlar_.uretimAdresi.trimmed();
}

// An unknown key gives an empty step that is still "bekliyor", so callers comparing it with a
// final status simply get no match. The static object keeps the returned reference valid.
const TestAdimi &BaglantiTesti::adim(const QString &anahtar) const {
    for (const TestAdimi &a : adimlar_)
        if (a.anahtar == anahtar)
            return a;
    static const TestAdimi bos;
    return bos;
}

// The writing counterpart of adim(): an unknown key throws here, because a result written into a
// shared empty step would be lost unnoticed. When thrown inside a step, calistir records it as
// that step's error.
TestAdimi &BaglantiTesti::adimRef(const QString &anahtar) {
    for (TestAdimi &a : adimlar_)
        if (a.anahtar == anahtar)
            return a;
    throw std::logic_error("bilinmeyen test adımı");
}

bool BaglantiTesti::durumda(const QString &anahtar, AdimDurumu durum) const {
    return adim(anahtar).durum == durum;
}

// The callback is taken by value, so it lives in the coroutine's frame and bildir can refer to it
// across every wait. Steps run strictly one after another, and a failed one does not stop those
// behind it.
QCoro::Task<> BaglantiTesti::calistir(std::function<void()> degisti) {
    const auto bildir = [&degisti] {
        if (degisti)
            degisti();
    };
    // Taken once at the start, so a report made long after the run still carries the time of the
    // test.
    baslangic_ = yoklayici_->simdi();
    for (qsizetype i = 0; i < adimlar_.size(); ++i) {
        // A copy, not a reference into the list, because the key is used across the wait below.
        const QString anahtar = adimlar_[i].anahtar;
        adimlar_[i].durum = AdimDurumu::calisiyor;
        bildir();
        QElapsedTimer kronometre;
        kronometre.start();
        // Filled only by what escapes the step. dns, tcp, https and depo word their own probe
        // failures and timeouts; tls and cihaz let theirs come up to here.
        std::optional<QString> hata;
        try {
            co_await adimCalistir(anahtar);
        } catch (const SureAsimi &asim) {
            hata = QStringLiteral("Zaman aşımı (") + sn(asim.sinir) + QStringLiteral(" sn)");
        } catch (const std::exception &e) {
            hata = kisaHata(e);
        } catch (...) {
            hata = QStringLiteral("Bilinmeyen hata");
        }
        // Fetched only after the wait. A listener may have copied the list meanwhile, and
        // non-const access then detaches it; a reference held from before could write into the
        // copy as well.
        TestAdimi &adim = adimlar_[i];
        // An escaped error overrides whatever status and result the step had set, but notes it has
        // already added stay.
        if (hata) {
            adim.durum = AdimDurumu::hata;
            adim.detay = *hata;
        }
        // Measured for skipped and failed steps too, so a duration alone does not mean that a
        // probe ran.
        adim.sure = milliseconds(kronometre.elapsed());
        bildir();
    }
    // Set before the last notification, so a listener asking for sonucOzeti at that moment gets
    // the final summary and not "Test sürüyor…".
    bitti_ = true;
    bildir();
}

// The key is taken by value because a coroutine keeps its own copy of such a parameter, while a
// reference could outlive its string at the first suspension. vekil and surum are plain calls that
// finish without waiting.
QCoro::Task<> BaglantiTesti::adimCalistir(QString anahtar) {
    if (anahtar == u"dns")
        co_await dns();
    else if (anahtar == u"tcp")
        co_await tcp();
    else if (anahtar == u"tls")
        co_await tls();
    else if (anahtar == u"https")
        co_await https();
    else if (anahtar == u"depo")
        co_await depo();
    else if (anahtar == u"cihaz")
        co_await cihaz();
    else if (anahtar == u"vekil")
        vekil();
    else if (anahtar == u"surum")
        surum();
}

// Looks the host up and stores the addresses. An error, a timeout or an empty answer leaves
// cozulenAdresler_ empty, and that is what makes tcp() skip itself.
QCoro::Task<> BaglantiTesti::dns() {
    std::optional<QStringList> adresler;
    std::optional<QString> hata;
    try {
        adresler = co_await sureli(yoklayici_->dnsCoz(host()), sureler_.dns);
        // An empty optional from sureli means the limit passed. The text starts in lower case
        // because it is appended to "Ad çözümlenemedi: ".
        if (!adresler)
            hata = QStringLiteral("zaman aşımı");
    } catch (const std::exception &e) {
        hata = kisaHata(e);
    }
    TestAdimi &adim = adimRef(QStringLiteral("dns"));
    if (hata) {
        adim.durum = AdimDurumu::hata;
        adim.detay = QStringLiteral("Ad çözümlenemedi: ") + *hata;
        adim.notlar << kDnsNotu;
        co_return;
    }
    cozulenAdresler_ = *adresler;
    if (cozulenAdresler_.isEmpty()) {
        adim.durum = AdimDurumu::hata;
        adim.detay = QStringLiteral("Ad çözümlenemedi (adres dönmedi)");
        co_return;
    }
    adim.detay = cozulenAdresler_.join(QStringLiteral(", "));
    const std::optional<QString> beklenen = beklenenAdres();
    // One matching address among several is enough, compared as text. With no expected address any
    // answer passes. A mismatch is only a warning: the addresses are kept and the TCP step still
    // tries the connection.
    if (!beklenen || cozulenAdresler_.contains(*beklenen)) {
        adim.durum = AdimDurumu::basarili;
    } else {
        adim.durum = AdimDurumu::uyari;
        adim.notlar << QStringLiteral("Beklenen ") + *beklenen +
                           QStringLiteral(": farklı sunucuya gidiyor olabilir (hosts dosyası/DNS).");
    }
}

// Tries a direct connection to host and port. The kind of failure is kept in tcpHatasi_, because
// oneriler gives different advice for a refusal than for a silent port.
QCoro::Task<> BaglantiTesti::tcp() {
    if (cozulenAdresler_.isEmpty()) {
        TestAdimi &adim = adimRef(QStringLiteral("tcp"));
        adim.durum = AdimDurumu::atlandi;
        adim.detay = QStringLiteral("DNS çözülemediği için atlandı");
        co_return;
    }
    std::optional<QString> hata;
    // Stays at "diger" when the error carries no kind of its own, which leads to the general
    // network and firewall note at the end.
    TcpHataTuru tur = TcpHataTuru::diger;
    try {
        const auto sonuc = co_await sureli(yoklayici_->tcpBaglan(host(), port()), sureler_.tcp);
        if (!sonuc) {
            hata = QStringLiteral("zaman aşımı");
            tur = TcpHataTuru::zamanAsimi;
        }
    } catch (const TcpBaglantiHatasi &e) {
        hata = kisaHata(e);
        tur = e.tur();
    } catch (const std::exception &e) {
        hata = kisaHata(e);
    }
    TestAdimi &adim = adimRef(QStringLiteral("tcp"));
    const QString ucNokta = host() + u':' + QString::number(port());
    if (!hata) {
        adim.durum = AdimDurumu::basarili;
        adim.detay = ucNokta + QStringLiteral(" bağlantısı kuruldu");
        co_return;
    }
    tcpHatasi_ = tur;
    adim.durum = AdimDurumu::hata;
    const QString portMetni = QString::number(port());
    if (tur == TcpHataTuru::reddedildi)
        adim.detay =
            QStringLiteral("Sunucu yanıt vermiyor: ") + ucNokta + QStringLiteral(" bağlantıyı reddetti");
    else
        adim.detay = QStringLiteral("Bağlanılamadı: ") + *hata;
    // The proxy is asked about first: where one is in use, a closed direct route can be normal
    // whatever the kind of failure, and a hint about the server or a firewall would mislead.
    if (yoklayici_->vekilUygulandi())
        adim.notlar << QStringLiteral(
            "Vekil sunucu tanımlı: doğrudan bağlantı kapalı olabilir; HTTPS adımı vekil "
            "üzerinden gider.");
    else if (tur == TcpHataTuru::reddedildi)
        adim.notlar << QStringLiteral("Sunucu bilgisayarına ulaşıldı ama ") + portMetni +
                           QStringLiteral(" numaralı bağlantı noktasında yanıt veren bir hizmet yok: sunucu "
                                          "kapalı ya da yeniden başlıyor olabilir.");
    else if (tur == TcpHataTuru::zamanAsimi)
        adim.notlar << QStringLiteral("Bağlantı noktası ") + portMetni +
                           QStringLiteral(" yanıtsız kalıyor: bu bilgisayardaki ya da ağdaki bir güvenlik "
                                          "duvarı bağlantıyı engelliyor olabilir.");
    else
        adim.notlar << QStringLiteral("Ağ bağlantısını ve güvenlik duvarını kontrol edin: ") + portMetni +
                           QStringLiteral(" numaralı bağlantı noktasına çıkış engelleniyor olabilir.");
}

// Runs only over a proven TCP connection and only for https. Errors thrown by the probe are not
// caught here; calistir turns them into the step's result.
QCoro::Task<> BaglantiTesti::tls() {
    if (!durumda(QStringLiteral("tcp"), AdimDurumu::basarili)) {
        TestAdimi &adim = adimRef(QStringLiteral("tls"));
        adim.durum = AdimDurumu::atlandi;
        adim.detay = QStringLiteral("TCP bağlantısı kurulamadığı için atlandı");
        co_return;
    }
    // A plain-http address (the stand-in server on this computer) has no handshake to look at.
    if (hedef_.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        TestAdimi &adim = adimRef(QStringLiteral("tls"));
        adim.durum = AdimDurumu::atlandi;
        adim.detay = QStringLiteral("Adres düz http olduğu için atlandı (TLS kullanılmıyor)");
        co_return;
    }
    const std::optional<TlsSonucu> sonuc =
        co_await sureli(yoklayici_->tlsElSikis(host(), port()), sureler_.tls);
    if (!sonuc)
        throw SureAsimi{sureler_.tls};

    TestAdimi &adim = adimRef(QStringLiteral("tls"));
    // The certificate's details are noted even when the handshake failed, since subject, issuer
    // and dates are often what explains the failure.
    if (sonuc->sertifika) {
        const SertifikaBilgisi &s = *sonuc->sertifika;
        adim.notlar << QStringLiteral("Konu: ") + s.konu << QStringLiteral("Yayıncı: ") + s.yayinci
                    << QStringLiteral("Geçerlilik: ") + tarih(s.baslangic) + QStringLiteral(" – ") +
                           tarih(s.bitis);
    }
    if (!sonuc->hata) {
        adim.durum = AdimDurumu::basarili;
        adim.detay = QStringLiteral("Sertifika doğrulandı");
    } else {
        adim.durum = AdimDurumu::hata;
        adim.detay = QStringLiteral("El sıkışma başarısız: ") + tekSatir(*sonuc->hata);
    }
    // The two checks below need the certificate. They only ever lower a success to a warning, so a
    // failed handshake stays an error and merely gains notes.
    if (!sonuc->sertifika)
        co_return;
    const SertifikaBilgisi &s = *sonuc->sertifika;
    const QDateTime simdi = yoklayici_->simdi();
    if (simdi < s.baslangic || simdi > s.bitis) {
        if (adim.durum == AdimDurumu::basarili)
            adim.durum = AdimDurumu::uyari;
        // oneriler finds this note by its opening words "Bilgisayar saati" to decide on the clock
        // advice; rewording the start here means changing the search there too.
        adim.notlar << QStringLiteral("Bilgisayar saati (") + tarih(simdi) +
                           QStringLiteral(
                               ") sertifikanın geçerlilik aralığı dışında: tarih/saat yanlış olabilir.");
    }
    const QString &beklenen = ayarlar_.beklenenYayinci;
    // An empty expectation switches the check off. Otherwise the issuer must contain the text
    // exactly, upper and lower case included.
    if (!beklenen.isEmpty() && !s.yayinci.contains(beklenen)) {
        if (adim.durum == AdimDurumu::basarili)
            adim.durum = AdimDurumu::uyari;
        adim.notlar << QStringLiteral("Yayıncı beklenenden (") + beklenen +
                           QStringLiteral(") farklı: araya giren bir yazılım/ağ (antivirüs HTTPS taraması, "
                                          "kurumsal HTTPS denetimi) olabilir.");
    }
}

// Sends the one real request and judges whether the API itself answered. It runs whatever dns and
// tcp found, because a proxy can carry the request where the direct route is closed.
QCoro::Task<> BaglantiTesti::https() {
    {
        // Written before the request, so address and route are on record even when it fails. The
        // inner block ends this reference before the wait; the step is fetched afresh afterwards.
        TestAdimi &adim = adimRef(QStringLiteral("https"));
        adim.notlar << QStringLiteral("Adres: ") + hedef_.toString()
                    << QStringLiteral("Yol: ") + yoklayici_->vekilKarari(hedef_);
    }
    std::optional<HttpsSonucu> sonuc;
    std::optional<QString> hata;
    try {
        sonuc = co_await sureli(yoklayici_->httpsGet(hedef_), sureler_.https);
        if (!sonuc)
            hata = QStringLiteral("zaman aşımı");
    } catch (const std::exception &e) {
        hata = kisaHata(e);
    }
    TestAdimi &adim = adimRef(QStringLiteral("https"));
    if (hata) {
        adim.durum = AdimDurumu::hata;
        adim.detay = QStringLiteral("İstek başarısız: ") + *hata;
        co_return;
    }

    const int kod = sonuc->durumKodu;
    // A substring test, so "application/json; charset=utf-8" and "application/problem+json" both
    // count.
    const bool json = sonuc->icerikTuru.toLower().contains(QLatin1String("json"));
    QString yanitNotu = QStringLiteral("Yanıt: HTTP ") + QString::number(kod);
    if (!sonuc->icerikTuru.isEmpty())
        yanitNotu += QStringLiteral(" (") + sonuc->icerikTuru + u')';
    adim.notlar << yanitNotu;

    // The request carries no session, so a JSON 401 is the API's proper refusal and the only
    // outcome that passes. A 401 with an HTML page falls through to the last branch as a foreign
    // answer. 407 and 426 are tested before the general JSON case, which would otherwise report a
    // proxy's JSON 407 as a server reached. For example, a JSON 503 gives a warning, and an HTML
    // 200 from a login portal gives an error.
    if (kod == 401 && json) {
        adim.durum = AdimDurumu::basarili;
        adim.detay = QStringLiteral("API erişilebilir (oturumsuz 401 — beklenen yanıt)");
    } else if (kod == 407) {
        adim.durum = AdimDurumu::hata;
        adim.detay = QStringLiteral("Vekil sunucu kimlik doğrulaması istiyor (HTTP 407)");
    } else if (kod == 426) {
        adim.durum = AdimDurumu::uyari;
        adim.detay = QStringLiteral("Sunucuya ulaşıldı; uygulama güncellemesi gerekli (HTTP 426)");
    } else if (json) {
        adim.durum = AdimDurumu::uyari;
        adim.detay =
            QStringLiteral("Sunucuya ulaşıldı; beklenmeyen yanıt (HTTP ") + QString::number(kod) + u')';
    } else {
        adim.durum = AdimDurumu::hata;
        adim.detay =
            QStringLiteral("Beklenmeyen yanıt (HTTP ") + QString::number(kod) +
            QStringLiteral("): araya bir ağ geçidi / vekil / güvenlik duvarı sayfası giriyor olabilir");
    }
    // The start of the body helps to recognise who answered, for instance a gateway's page; after
    // a pass it would add nothing.
    if (adim.durum != AdimDurumu::basarili && !sonuc->govde.trimmed().isEmpty())
        adim.notlar << QStringLiteral("Gövde: ") + tekSatir(sonuc->govde, 160);
    // Comes last because it may lower the success decided above to a warning. A failed request has
    // returned earlier, so saatFarki_ stays empty then.
    saatFarkiniIsle(sonuc->tarih);
}

// Compares this computer's clock with the server's Date header. A missing, blank or unreadable
// header leaves saatFarki_ unset and adds no note.
void BaglantiTesti::saatFarkiniIsle(const std::optional<QString> &tarihBasligi) {
    if (!tarihBasligi || tarihBasligi->trimmed().isEmpty())
        return;
    const std::optional<QDateTime> sunucu = httpTarihiCoz(*tarihBasligi);
    if (!sunucu)
        return;
    // Positive when this computer is ahead. With 12:07:00 here and 12:00:00 in the header the
    // result is 420000 ms, over the bound, and the note says "7 dk ileride".
    const milliseconds fark(sunucu->msecsTo(yoklayici_->simdi().toUTC()));
    saatFarki_ = fark;
    const milliseconds mutlak = fark < 0ms ? -fark : fark;
    TestAdimi &adim = adimRef(QStringLiteral("https"));
    // Exactly five minutes is still normal; oneriler compares with a strict "greater than", so
    // both draw the line at the same place.
    if (mutlak <= kNormalSaatFarki) {
        adim.notlar << QStringLiteral("Saat farkı: ") +
                           QString::number(duration_cast<seconds>(mutlak).count()) +
                           QStringLiteral(" sn (normal)");
        return;
    }
    if (adim.durum == AdimDurumu::basarili)
        adim.durum = AdimDurumu::uyari;
    adim.notlar << QStringLiteral("Bilgisayar saati sunucudan ") + sureMetni(mutlak) + u' ' +
                       (fark < 0ms ? QStringLiteral("geride") : QStringLiteral("ileride")) +
                       QStringLiteral(
                           ": tarih/saat ayarını \"otomatik\" yapın (TLS ve oturum sorunlarına yol "
                           "açar).");
}

// Here detay doubles as the failure flag: it is set by a timeout or an exception, and while it is
// empty saklama holds a value.
QCoro::Task<> BaglantiTesti::depo() {
    std::optional<QString> detay;
    std::optional<KorumaliSaklama> saklama;
    try {
        saklama = co_await sureli(yoklayici_->guvenliDepoDene(), sureler_.depo);
        if (!saklama)
            detay = QStringLiteral("Yanıt vermedi (") + sn(sureler_.depo) + QStringLiteral(" sn)");
    } catch (const std::exception &e) {
        detay = QStringLiteral("Yazma/okuma başarısız: ") + kisaHata(e);
    }
    TestAdimi &adim = adimRef(QStringLiteral("depo"));
    if (!detay && saklama == KorumaliSaklama::yalnizBellek) {
        // Sign-in works, but nothing survives the program: that is worth a warning, not a pass.
        adim.durum = AdimDurumu::uyari;
        adim.detay = QStringLiteral("Anahtar zinciri hizmeti yok: oturum yalnızca bellekte tutuluyor");
        adim.notlar << kBellekNotu;
        co_return;
    }
    if (!detay) {
        adim.durum = AdimDurumu::basarili;
        adim.detay = QStringLiteral("Yazma / okuma / silme çalışıyor");
        co_return;
    }
    adim.durum = AdimDurumu::hata;
    adim.detay = *detay;
    adim.notlar << kDepoNotu;
}

// A timeout is thrown on to calistir, which words it. An empty computer name still passes, since
// the query itself worked; a placeholder keeps the result line from being blank.
QCoro::Task<> BaglantiTesti::cihaz() {
    const std::optional<CihazBilgisi> bilgi = co_await sureli(yoklayici_->cihazBilgisi(), sureler_.cihaz);
    if (!bilgi)
        throw SureAsimi{sureler_.cihaz};
    TestAdimi &adim = adimRef(QStringLiteral("cihaz"));
    adim.durum = AdimDurumu::basarili;
    const QString ad = bilgi->bilgisayarAdi.trimmed();
    adim.detay = ad.isEmpty() ? QStringLiteral("(bilgisayar adı boş)") : ad;
    QStringList parcalar;
    for (const QString &parca : {bilgi->urunAdi.trimmed(), bilgi->surumMetni.trimmed()})
        if (!parca.isEmpty())
            parcalar << parca;
    if (!parcalar.isEmpty())
        adim.notlar << parcalar.join(QStringLiteral(" · "));
}

// Reads the proxy settings without waiting. The status starts as a success and is only lowered by
// what follows, so the checks can add up: a manual proxy in use together with a PAC script ends as
// a warning.
void BaglantiTesti::vekil() {
    TestAdimi &adim = adimRef(QStringLiteral("vekil"));
    const std::optional<VekilAyari> ayar = yoklayici_->vekilAyari();
    if (!ayar) {
        adim.durum = AdimDurumu::uyari;
        adim.detay = QStringLiteral("Vekil ayarları okunamadı");
        return;
    }
    adim.durum = AdimDurumu::basarili;
    const bool uygulandi = yoklayici_->vekilUygulandi();
    if (ayar->elleVekilVar()) {
        adim.detay = QStringLiteral("Elle vekil: ") + ayar->sunucu;
        if (uygulandi)
            adim.detay += QStringLiteral(" (uygulamada kullanılıyor)");
        if (!ayar->istisna.trimmed().isEmpty())
            adim.notlar << QStringLiteral("İstisnalar: ") + ayar->istisna;
        // Settings name a proxy that the application is not using, so its connections take another
        // route than the user expects.
        if (!uygulandi) {
            adim.durum = AdimDurumu::uyari;
            adim.notlar << QStringLiteral(
                "Vekil, uygulama açıldıktan sonra değişmiş: uygulamayı yeniden başlatın.");
        }
    } else if (ayar->etkin) {
        adim.durum = AdimDurumu::uyari;
        adim.detay = QStringLiteral("Vekil açık ama sunucu adresi boş");
    } else {
        adim.detay = QStringLiteral("Elle vekil yok (doğrudan bağlantı)");
    }
    // Checked apart from the manual proxy, because both may be set at once; the note then names
    // the route that is really tried.
    if (!ayar->pacAdresi.trimmed().isEmpty()) {
        adim.durum = AdimDurumu::uyari;
        adim.notlar << QStringLiteral("Otomatik yapılandırma betiği (PAC) tanımlı: ") + ayar->pacAdresi +
                           QStringLiteral(" — uygulama PAC değerlendirmez, bağlantıyı ") +
                           (ayar->elleVekilVar() ? QStringLiteral("elle tanımlı vekille")
                                                 : QStringLiteral("doğrudan")) +
                           QStringLiteral(" dener.");
    }
}

void BaglantiTesti::surum() {
    TestAdimi &adim = adimRef(QStringLiteral("surum"));
    adim.durum = AdimDurumu::basarili;
    adim.detay = QStringLiteral("Tarvix ") + yoklayici_->uygulamaSurumu();
    adim.notlar << QStringLiteral("Sistem: ") + yoklayici_->isletimSistemiSurumu();
}

// Skipped steps count neither here nor in hataSayisi. On a plain http address the TLS step is
// skipped, and the run can still end with "Tüm adımlar başarılı."
int BaglantiTesti::uyariSayisi() const {
    return int(std::count_if(adimlar_.cbegin(), adimlar_.cend(),
                             [](const TestAdimi &a) { return a.durum == AdimDurumu::uyari; }));
}

int BaglantiTesti::hataSayisi() const {
    return int(std::count_if(adimlar_.cbegin(), adimlar_.cend(),
                             [](const TestAdimi &a) { return a.durum == AdimDurumu::hata; }));
}

QString BaglantiTesti::sonucOzeti() const {
    if (!bitti_)
        return QStringLiteral("Test sürüyor…");
    const int hatalar = hataSayisi();
    const int uyarilar = uyariSayisi();
    if (hatalar == 0 && uyarilar == 0)
        return QStringLiteral("Tüm adımlar başarılı.");
    QStringList parcalar;
    if (hatalar > 0)
        parcalar << QString::number(hatalar) + QStringLiteral(" hata");
    if (uyarilar > 0)
        parcalar << QString::number(uyarilar) + QStringLiteral(" uyarı");
    return parcalar.join(QStringLiteral(", "));
}

// Derives advice from combinations of step results, not from single ones, and changes nothing, so
// it can be called at any time. The list may stay empty despite a failure, for example when only
// the device step failed.
QStringList BaglantiTesti::oneriler() const {
    QStringList liste;
    const auto ekle = [&liste](const QString &oneri) {
        if (!liste.contains(oneri))
            liste << oneri;
    };
    const auto d = [this](const char *anahtar) {
        return adim(QString::fromLatin1(anahtar)).durum;
    };

    // Whether the server was reached decides the wording. A warning from the HTTPS step counts as
    // reached, because that step gives one only after an answer came in.
    if (d("depo") == AdimDurumu::hata)
        ekle(d("https") == AdimDurumu::basarili || d("https") == AdimDurumu::uyari
                 ? QStringLiteral(
                       "Sunucuya erişim var; giriş bu bilgisayardaki cihaz deposu yüzünden başlayamıyor.")
                 : QStringLiteral("Cihaz deposu çalışmıyor: giriş sunucuya istek gönderilmeden durur."));
    if (d("dns") == AdimDurumu::uyari)
        ekle(host() + QStringLiteral(
                          " başka bir adrese çözülüyor: /etc/hosts dosyasını ve DNS ayarını kontrol edin."));
    bool saatNotu = false;
    for (const QString &not_ : adim(QStringLiteral("tls")).notlar)
        saatNotu = saatNotu || not_.startsWith(QLatin1String("Bilgisayar saati"));
    // Two independent sources: the server's Date header, and the certificate's validity range,
    // which still helps when the HTTPS request brought no date.
    if ((saatFarki_ && (*saatFarki_ > kNormalSaatFarki || *saatFarki_ < -kNormalSaatFarki)) || saatNotu)
        ekle(
            QStringLiteral("Bilgisayarın tarih/saatini otomatik ayarlayın (sistem ayarları › Tarih ve saat › "
                           "otomatik / ağ saati)."));
    if (d("tls") == AdimDurumu::hata)
        ekle(QStringLiteral("Güvenli bağlantı kurulamıyor: antivirüsün HTTPS/SSL taramasını bu uygulama için "
                            "kapatmayı deneyin."));
    // With a proxy in use a failed local lookup can be normal, so it is not taken as a sign of a
    // missing connection.
    if (d("https") == AdimDurumu::hata && d("dns") == AdimDurumu::hata && !yoklayici_->vekilUygulandi())
        ekle(QStringLiteral("İnternet ya da DNS erişimi yok görünüyor; ağ bağlantısını kontrol edin."));
    // HTTPS must have failed too: when it works, through a proxy for example, a blocked direct
    // port needs no action.
    if (d("https") == AdimDurumu::hata && d("dns") != AdimDurumu::hata && d("tcp") == AdimDurumu::hata) {
        // A refusal is the server's own answer: no firewall setting on this computer mends it.
        if (tcpHatasi_ == TcpHataTuru::reddedildi)
            ekle(
                QStringLiteral("Sunucu şu an bağlantı kabul etmiyor (") + host() + u':' +
                QString::number(port()) +
                QStringLiteral("): kapalı ya da bakımda olabilir. Biraz sonra tekrar deneyin; sürerse destek "
                               "ekibine bildirin."));
        else
            ekle(QStringLiteral("Güvenlik duvarı uygulamanın ") + QString::number(port()) +
                 QStringLiteral(" numaralı bağlantı noktasına çıkışını engelliyor olabilir: Tarvix için izin "
                                "verin."));
    }
    // Only for a finished run without errors or warnings. Without the bitti_ test, a report made
    // in mid-run could already declare the connection sound.
    if (liste.isEmpty() && bitti_ && hataSayisi() == 0 && uyariSayisi() == 0)
        ekle(QStringLiteral("Bu bilgisayardan sunucuya erişim sorunsuz. Giriş yine başarısızsa bu raporu "
                            "destek ekibine iletin."));
    return liste;
}

// Puts the whole run into plain text, one line per fact. It also works before or during a run:
// unfinished steps appear with their waiting or running label, and the current time stands in for
// a start not yet set.
QString BaglantiTesti::rapor() const {
    QString metin;
    const auto satir = [&metin](const QString &s) {
        metin += s + u'\n';
    };
    satir(QStringLiteral("Tarvix Masaüstü — Bağlantı Testi"));
    satir(QStringLiteral("Zaman    : ") + tarih(baslangic_.value_or(yoklayici_->simdi())) +
          QStringLiteral(" (yerel)"));
    satir(QStringLiteral("Uygulama : ") + yoklayici_->uygulamaSurumu());
    satir(QStringLiteral("Sistem   : ") + yoklayici_->isletimSistemiSurumu());
    satir(QStringLiteral("Sunucu   : ") + hedef_.toString());
    satir(QString());
    int no = 0;
    for (const TestAdimi &a : adimlar_) {
        QString s = durumEtiketi(a.durum) + u' ' + QString::number(++no) + QStringLiteral(". ") + a.baslik +
                    QStringLiteral(" — ") + a.detay;
        if (a.sure)
            s += QStringLiteral("  (") + QString::number(a.sure->count()) + QStringLiteral(" ms)");
        satir(s);
        // Notes are indented by eleven blanks, past a nine-character label and the blank behind
        // it, so they read as belonging to the step above.
        for (const QString &not_ : a.notlar)
            satir(QString(11, u' ') + not_);
    }
    satir(QString());
    satir(QStringLiteral("Sonuç: ") + sonucOzeti());
    const QStringList liste = oneriler();
    if (!liste.isEmpty()) {
        satir(QStringLiteral("Öneriler:"));
        for (const QString &oneri : liste)
            satir(QStringLiteral(" - ") + oneri);
    }
    return metin;
}

// Folds each run of white space, line breaks included, into one blank and then trims. Shortening
// comes afterwards, so the limit applies to the visible text.
QString BaglantiTesti::tekSatir(const QString &metin, int enFazla) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    QString tek = QString(metin).replace(bosluk, QStringLiteral(" ")).trimmed();
    // The ellipsis is part of the limit: with 200, a text of 250 characters keeps its first 199
    // and ends at exactly 200.
    if (tek.size() > enFazla)
        tek = tek.left(enFazla - 1) + QStringLiteral("…");
    return tek;
}

// Rounds to whole seconds, halves upwards for positive values: 18000 ms gives "18" and 1500 ms
// gives "2".
QString BaglantiTesti::sn(milliseconds sure) {
    return QString::number(std::llround(double(sure.count()) / 1000.0));
}

// Expects a value that is not negative; saatFarkiniIsle passes the absolute difference. Seconds
// are dropped: 420000 ms gives "7 dk", and 5400000 ms is 1 hour and 90 minutes in all, so "1 sa 30
// dk".
QString BaglantiTesti::sureMetni(milliseconds sure) {
    const auto saat = duration_cast<hours>(sure).count();
    const auto dakika = duration_cast<minutes>(sure).count();
    if (saat < 1)
        return QString::number(dakika) + QStringLiteral(" dk");
    return QString::number(saat) + QStringLiteral(" sa ") + QString::number(dakika % 60) +
           QStringLiteral(" dk");
}

// Converts to local time first, so certificate dates and the computer's clock can be compared
// directly when they stand in neighbouring notes.
QString BaglantiTesti::tarih(const QDateTime &zaman) {
    const QDateTime yerel = zaman.toLocalTime();
    return QString::number(yerel.date().year()) + yerel.toString(QStringLiteral("-MM-dd HH:mm:ss"));
}

// A comma tells the forms apart: RFC 1123 and RFC 850 have one after the weekday, asctime has
// none. The text behind the weekday is then tried against the matching patterns.
std::optional<QDateTime> httpTarihiCoz(const QString &metin) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    // asctime pads a one-digit day with a second blank. Folding it turns "Nov  6" into "Nov 6",
    // which the pattern with single blanks can read.
    const QString sade = QString(metin).replace(bosluk, QStringLiteral(" ")).trimmed();
    // The weekday is left out: Qt would refuse a date whose weekday it computes otherwise, and a
    // two-digit year is only known after the century has been chosen below.
    struct Bicim {
        const char *desen;
        bool ikiHaneliYil;
    };
    static constexpr Bicim kVirgullu[] = {
        {"d MMM yyyy HH:mm:ss 'GMT'", false}, // RFC 1123: "Sun, 06 Nov 1994 08:49:37 GMT"
        {"d-MMM-yy HH:mm:ss 'GMT'", true},    // RFC 850: "Sunday, 06-Nov-94 08:49:37 GMT"
    };
    static constexpr Bicim kAsctime[] = {
        {"MMM d HH:mm:ss yyyy", false}, // "Sun Nov  6 08:49:37 1994"
    };
    const qsizetype virgul = sade.indexOf(u',');
    const qsizetype ilkBosluk = sade.indexOf(u' ');
    const QString govde = virgul >= 0 ? sade.mid(virgul + 1).trimmed() : sade.mid(ilkBosluk + 1);
    const auto bicimler = virgul >= 0 ? std::span<const Bicim>(kVirgullu) : std::span<const Bicim>(kAsctime);
    // Neither comma nor blank means there is no weekday to cut off, so the text cannot be one of
    // the three forms; an empty header value ends here too.
    if (virgul < 0 && ilkBosluk < 0)
        return std::nullopt;
    for (const Bicim &bicim : bicimler) {
        // The C locale is needed because HTTP dates use English month names whatever the user's
        // language is.
        const QDateTime okunan = QLocale::c().toDateTime(govde, QString::fromLatin1(bicim.desen));
        if (!okunan.isValid())
            continue;
        QDate gun = okunan.date();
        // Two-digit years: the nearest one that is not more than 50 years ahead.
        if (bicim.ikiHaneliYil) {
            // Only the last two digits of the parsed year are used. With 2025 as the current year,
            // "94" first becomes 2094, which is beyond 2075, and so ends as 1994; "30" stays 2030.
            const int buYil = QDate::currentDate().year();
            int yil = buYil - buYil % 100 + gun.year() % 100;
            if (yil > buYil + 50)
                yil -= 100;
            gun = QDate(yil, gun.month(), gun.day());
        }
        // The patterns treat "GMT" as fixed text, so the parsed value does not know its zone.
        // Rebuilding it as UTC keeps the local offset from showing up as a clock difference.
        return QDateTime(gun, okunan.time(), Qt::UTC);
    }
    return std::nullopt;
}

} // namespace tarvix
