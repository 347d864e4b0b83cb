/*
 * Turns a filled-in shipment form into a checked request body, words its confirmation, and runs
 * the detail window's reads and writes. The operation's name ties the steps together: it picks the
 * form, the checks, the confirmation text, the last part of the server path and the request
 * identity, so these must agree on it. A body from idefixGovde goes to gonder, which puts the
 * order number in front, sends it and reads the detail again unless the write was refused. The
 * window may close during a wait, so coroutines that touch the controller afterwards check a
 * QPointer first.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_islemleri.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_yazimi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/kit/dpx_sayi.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace tarvix {

namespace {

std::string idfS8(const QString &s) {
    return s.toStdString();
}

// Encodes "&", "#" and blanks too, so a number holding them stays one query value. The encoded
// bytes are plain ASCII, which makes fromLatin1 exact.
QString idfKodla(const QString &s) {
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// A QSet has no fixed order, and gonder takes its request id from the body's text, so the same
// ticks must give the same array. Ids sort as numbers, {"10", "9"} giving ["9", "10"]; text that
// is no number counts as 0, and ties fall back to text order. The ids are sent as strings.
Json idfKalemDizisi(const QSet<QString> &kalemler) {
    QStringList l(kalemler.begin(), kalemler.end());
    std::sort(l.begin(), l.end(), [](const QString &a, const QString &b) {
        return a.toLongLong() != b.toLongLong() ? a.toLongLong() < b.toLongLong() : a < b;
    });
    Json j = Json::array();
    for (const QString &k : l)
        j.push_back(idfS8(k));
    return j;
}

} // namespace

// The table is static, so the returned pointer stays valid and needs no owner. An entry that
// leaves out the last value keeps tehlike false.
const IdefixIslem *idefixIslem(const QString &ad) {
    static const IdefixIslem kIslemler[] = {
        {QStringLiteral("kargo-bildir"), QStringLiteral("Kargo Takip Bildir (satıcı anlaşmalı)"),
         QStringLiteral("Bildir"), 560, QStringLiteral("Kargo bildirildi."),
         QStringLiteral("Kargo takibi bildirilsin mi?")},
        {QStringLiteral("alternatif-kargo"), QStringLiteral("Alternatif Teslimat"), QStringLiteral("Bildir"),
         620, QStringLiteral("Alternatif teslimat bildirildi."),
         QStringLiteral("Alternatif teslimat bildirilsin mi?")},
        {QStringLiteral("teslim-edildi"), QStringLiteral("Teslim Edildi Bildir"), QStringLiteral("Bildir"),
         560, QStringLiteral("Teslim edildi bildirildi."), QStringLiteral("Teslim edildi bildirilsin mi?")},
        {QStringLiteral("desi-koli"), QStringLiteral("Desi / Koli Bilgisi"), QStringLiteral("Gönder"), 460,
         QStringLiteral("Desi/koli gönderildi."), QStringLiteral("Desi ve koli gönderilsin mi?")},
        {QStringLiteral("bol"), QStringLiteral("Sevkiyatı Böl"), QStringLiteral("Böl"), 560,
         QStringLiteral("Sevkiyat bölündü."), QStringLiteral("Sevkiyat bölünsün mü?")},
        {QStringLiteral("tedarik-edilemedi"), QStringLiteral("Tedarik Edilemedi"), QStringLiteral("Bildir"),
         560, QStringLiteral("Tedarik edilemedi bildirildi."),
         QStringLiteral("Tedarik edilemedi bildirilsin mi?"), true},
    };
    for (const IdefixIslem &i : kIslemler)
        if (i.ad == ad)
            return &i;
    return nullptr;
}

// The variant's type is the verdict: Json means the form may be sent, QString is the message to
// show. Checks run in order and the first failure returns. Texts come trimmed through metin, and a
// key the form never set reads as empty, so a missing field and a blank one are treated alike.
std::variant<Json, QString> idefixGovde(const QString &islem, const IdefixFormGirdisi &g) {
    const auto m = [&g](const char *k) {
        return g.metin(QString::fromLatin1(k));
    };
    if (islem == u"kargo-bildir") {
        if (m("ids-takip-no").isEmpty() || !kanalHttpMi(m("ids-takip-url")))
            return QStringLiteral("Takip numarası ve http(s) takip adresi gerekli");
        return Json{{"takip_no", idfS8(m("ids-takip-no"))}, {"takip_url", idfS8(m("ids-takip-url"))}};
    }
    if (islem == u"alternatif-kargo") {
        if (!g.secim)
            return QStringLiteral("Kargo profili seçin");
        // Either one is enough: the address is looked at here only when the phone is empty. Empty
        // optional fields still go into the body as empty strings.
        if (m("ids-alt-tel").isEmpty() && !kanalHttpMi(m("ids-alt-url")))
            return QStringLiteral("Telefon ya da http(s) takip adresi girin");
        return Json{{"profil_id", *g.secim},
                    {"telefon", idfS8(m("ids-alt-tel"))},
                    {"takip_url", idfS8(m("ids-alt-url"))},
                    {"takip_no", idfS8(m("ids-alt-no"))},
                    {"koli", idfS8(m("ids-alt-koli"))},
                    {"desi", idfS8(m("ids-alt-desi"))}};
    }
    if (islem == u"teslim-edildi") {
        const QString belge = m("ids-teslim-belge");
        if (!belge.isEmpty() && !kanalHttpMi(belge))
            return QStringLiteral("Belge adresi http(s):// ile başlamalı");
        return Json{{"belge_url", idfS8(belge)}, {"teslim_kodu", idfS8(m("ids-teslim-kod"))}};
    }
    if (islem == u"desi-koli") {
        static const QRegularExpression kTam(QStringLiteral("^\\d+$"));
        const QString koli = m("ids-koli"), desi = m("ids-desi");
        const int k = koli.toInt();
        // The pattern refuses signed text such as "+5", which toInt would accept. A number too
        // large for int makes toInt return 0 and fails the lower bound. "1" and "99" pass, "0" and
        // "100" do not, and the text is sent as typed.
        if (!kTam.match(koli).hasMatch() || k < 1 || k > 99)
            return QStringLiteral("Koli adedi 1-99 arasında olmalı");
        // The kit's one reader; a point before one or two digits is the decimal point, as this
        // form has always read "1.5"; the desi goes in the machine form.
        DpxSayiKurali kural = DpxSayiKurali::miktar(2, {}, 1000);
        kural.enCokDahil = true;
        kural.nokta = DpxNokta::ondalik;
        const std::optional<double> d = dpxSayiOku(desi, kural);
        // Unreadable text gives no value, and a zero that was read is refused here as well.
        if (!d || !(*d > 0))
            return QStringLiteral("Desi 0-1000 arasında olmalı");
        return Json{{"koli", idfS8(koli)}, {"desi", idfS8(dpxSayiMetni(*d))}};
    }
    if (islem == u"bol") {
        if (g.kalemler.isEmpty())
            return QStringLiteral("Bu pakette kalacak kalemleri seçin");
        return Json{{"kalemler", idfKalemDizisi(g.kalemler)}};
    }
    if (islem == u"tedarik-edilemedi") {
        if (g.kalemler.isEmpty())
            return QStringLiteral("Kalem seçin");
        if (!g.secim)
            return QStringLiteral("Sebep seçin");
        return Json{{"kalemler", idfKalemDizisi(g.kalemler)}, {"sebep_id", *g.secim}};
    }
    return QStringLiteral("İşlem bulunamadı");
}

// Checks nothing, so it belongs after idefixGovde has accepted the same input. The desi is quoted
// as the user typed it, while the body carries its machine form. An unknown operation gives an
// empty text.
QString idefixOnayMetni(const QString &islem, const IdefixFormGirdisi &g) {
    const QString n = QString::number(g.kalemler.size());
    if (islem == u"kargo-bildir")
        return QStringLiteral("Sevkiyat idefix'te \"Kargoda\" olur ve takip ") +
               g.metin(QStringLiteral("ids-takip-no")) + QStringLiteral(" müşteriye görünür.");
    if (islem == u"alternatif-kargo")
        return QStringLiteral("Sevkiyat idefix'te kargoya verilmiş sayılır.");
    if (islem == u"teslim-edildi")
        return QStringLiteral("Sevkiyat idefix'te \"Teslim Edildi\" olur.");
    if (islem == u"desi-koli")
        return g.metin(QStringLiteral("ids-koli")) + QStringLiteral(" koli, ") +
               g.metin(QStringLiteral("ids-desi")) + QStringLiteral(" desi idefix'teki sevkiyata yazılacak.");
    if (islem == u"bol")
        return n + QStringLiteral(" kalem bu pakette kalır, diğerleri idefix'te yeni sevkiyat olur.");
    if (islem == u"tedarik-edilemedi")
        return n + QStringLiteral(
                       " kalem idefix'te iptal edilecek ve müşteriye yansıyacak. Bu işlem geri alınamaz.");
    return {};
}

// The stock code stands in only when the barcode is empty. Price and id are always added, while an
// empty variant or status is left out together with its separator.
QString idefixKalemAltSatiri(const Json &k) {
    QStringList p;
    const QString barkod = azS(azAlan(k, "barkod")), sku = azS(azAlan(k, "sku"));
    if (!barkod.isEmpty())
        p << barkod;
    else if (!sku.isEmpty())
        p << sku;
    p << azPara(azD(azAlan(k, "fiyat")));
    for (const char *a : {"ozellik", "durum"})
        if (const QString v = azS(azAlan(k, a)); !v.isEmpty())
            p << v;
    p << u'#' + azS(azAlan(k, "id"));
    return p.join(QStringLiteral(" · "));
}

// When no profile is marked, the whole list is offered with the warning set. The preselection
// looks at the offered list, so a single unmarked profile is chosen too. An empty input gives the
// warning, no profiles and no preselection.
IdefixProfilSecimi idefixProfilSecimi(const QList<Json> &hepsi) {
    IdefixProfilSecimi s;
    for (const Json &p : hepsi)
        if (azAlan(p, "alternatif") == Json(true))
            s.profiller << p;
    if (s.profiller.isEmpty()) {
        s.profiller = hepsi;
        s.uyari = true;
    }
    if (s.profiller.size() == 1)
        s.baslangic = azI(azAlan(s.profiller.front(), "id"));
    return s;
}

// The firm is left out when it is empty or repeats the name: name "A", firm "B" and id 7 give "A
// (B) · #7", but firm "A" gives "A · #7".
QString idefixProfilEtiketi(const Json &p) {
    const QString ad = azS(azAlan(p, "ad")), firma = azS(azAlan(p, "firma_ad"));
    QString e = ad;
    if (!firma.isEmpty() && firma != ad)
        e += QStringLiteral(" (") + firma + u')';
    return e + QStringLiteral(" · #") + QString::number(azI(azAlan(p, "id")));
}

QString idefixPanelYolu(const QString &no, const QString &siparisTarihi) {
    QString yol = QStringLiteral("/idefix/siparisler?arama=") + idfKodla(no);
    static const QRegularExpression kAy(QStringLiteral("^(\\d{4})-(\\d{2})"));
    // "2024-03-15" adds "&ay=3&yil=2024": going through toInt drops the month's leading zero. A
    // date of another shape adds neither part.
    if (const QRegularExpressionMatch m = kAy.match(siparisTarihi); m.hasMatch())
        yol += QStringLiteral("&ay=") + QString::number(m.captured(2).toInt()) + QStringLiteral("&yil=") +
               m.captured(1);
    return yol;
}

QString idefixEtiketYolu(const QString &no) {
    return QStringLiteral("/kargo-etiket/yazdir?kanal=idefix&no=") + idfKodla(no) +
           QStringLiteral("&yazdir=1");
}

bool idefixBayrak(const Json &harita, const char *anahtar) {
    return azAlan(harita, anahtar) == Json(true);
}

IdefixSiparisDenetleyici::IdefixSiparisDenetleyici(Kapsayici &oturum, QString no,
                                                   std::function<void()> degisim, QObject *ust)
    : IdefixSiparisDenetleyici(oturum.al<HttpClient>(), std::move(no), std::move(degisim), ust) {}

// The base class gets a loader bound to the detail path, while istemci_ serves the writes and the
// two cached lists.
IdefixSiparisDenetleyici::IdefixSiparisDenetleyici(HttpClient &client, QString no,
                                                   std::function<void()> degisim, QObject *ust)
    : KanalListesi(kanalListeYukleyici(KanalIstemci(client), QStringLiteral("/kanal-idefix/siparis/detay")),
                   AzSorgu{}, ust),
      istemci_(client), no_(std::move(no)), degisim_(std::move(degisim)) {}

// False until a detail has been read. After a failing read it still answers from the detail kept
// from before.
bool IdefixSiparisDenetleyici::islemYetkisi() const {
    return veri() && idefixBayrak(azM(azAlan(*veri(), "yetki")), "islem");
}

QCoro::Task<> IdefixSiparisDenetleyici::yukle() {
    return oku({{QStringLiteral("siparis_no"), no_}}, true);
}

// The parameters are taken by value because the coroutine runs on after the caller's own variables
// may be gone. anahtarlar must be an object, as its keys are copied into the body after
// "siparis_no".
QCoro::Task<KanalYazimSonucu> IdefixSiparisDenetleyici::gonder(QString islem, Json anahtarlar,
                                                               QString basariMetni) {
    QPointer<IdefixSiparisDenetleyici> ben(this);
    Json govde{{"siparis_no", idfS8(no_)}};
    for (auto it = anahtarlar.begin(); it != anahtarlar.end(); ++it)
        govde[it.key()] = it.value();
    // The operations have separate identities, and the id is asked for with the body's full text.
    // This must happen before the body is moved into the request.
    KanalKimligi &kimlik = kimlikler_[islem];
    const QString id = kimlik.al(QString::fromStdString(govde.dump()));
    // Copied into the coroutine, since the member is gone if the controller is deleted during the
    // wait.
    const std::function<void()> degisim = degisim_;
    QCoro::Task<KanalYazimSonucu> yazim =
        kanalYaz(istemci_, {QStringLiteral("/kanal-idefix/siparis/") + islem, std::move(govde), id,
                            KanalIstemci::kIslemSuresi, basariMetni, kanalBelirsizMetni, kOneri});
    const KanalYazimSonucu sonuc = co_await std::move(yazim);
    // The list is told even when the window has gone: the write may have changed the shipment.
    if (sonuc.sonuc != KanalSonuc::hata && degisim)
        degisim();
    // Stands after the callback as well as the wait, because either may end the controller; from
    // here on members are used.
    if (!ben)
        co_return sonuc;
    // Looked up again instead of reusing the reference from before the wait: another operation may
    // have added an entry meanwhile, and a QHash insertion can move its values.
    kimlikler_[islem].sonuc(sonuc.sonuc);
    if (sonuc.sonuc != KanalSonuc::hata) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
    }
    co_return sonuc;
}

// Calls the client directly instead of through kanalYaz, so whatever is thrown becomes a plain
// failure. The callback and the new read follow only a success, unlike in gonder, where an open
// outcome triggers them too.
QCoro::Task<KanalYazimSonucu> IdefixSiparisDenetleyici::yenile() {
    QPointer<IdefixSiparisDenetleyici> ben(this);
    Json govde{{"siparis_no", idfS8(no_)}};
    const QString id = kimlikler_[QStringLiteral("yenile")].al(QString::fromStdString(govde.dump()));
    const KanalIstemci istemci = istemci_;
    const std::function<void()> degisim = degisim_;
    KanalYazimSonucu sonuc;
    try {
        QCoro::Task<Json> yazim = istemci.yaz(QStringLiteral("/kanal-idefix/siparis/yenile"),
                                              std::move(govde), id, KanalIstemci::kIslemSuresi);
        const Json zarf = co_await std::move(yazim);
        sonuc.metin = kanalMesaj(zarf);
        if (sonuc.metin.isEmpty())
            sonuc.metin = QStringLiteral("Güncellendi");
    } catch (...) {
        sonuc.sonuc = KanalSonuc::hata;
        sonuc.metin = kanalHataMetni(std::current_exception());
    }
    if (sonuc.sonuc == KanalSonuc::tamam && degisim)
        degisim();
    if (!ben)
        co_return sonuc;
    // Reported as completed even after a failure, since a refresh has no open outcome to carry
    // over to the next try.
    kimlikler_[QStringLiteral("yenile")].sonuc(KanalSonuc::tamam);
    if (sonuc.sonuc == KanalSonuc::tamam) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
    }
    co_return sonuc;
}

// onbellek points at a member, so after the wait it is written only while the controller lives;
// the caller gets its list either way. An empty list counts as cached too. Calls made before the
// first answer arrives send their own requests. anahtar is read after the wait, so it must outlive
// it, as the callers' literals do.
QCoro::Task<QList<Json>> IdefixSiparisDenetleyici::liste(QString yol, const char *anahtar,
                                                         std::optional<QList<Json>> *onbellek) {
    if (*onbellek)
        co_return **onbellek;
    QPointer<IdefixSiparisDenetleyici> ben(this);
    const KanalIstemci istemci = istemci_;
    QCoro::Task<Json> okuma = istemci.oku(std::move(yol));
    const Json veri = co_await std::move(okuma);
    const QList<Json> l = azL(azAlan(veri, anahtar));
    if (ben)
        *onbellek = l;
    co_return l;
}

QCoro::Task<QList<Json>> IdefixSiparisDenetleyici::sebepler() {
    return liste(QStringLiteral("/kanal-idefix/siparis/tedarik-sebepleri"), "sebepler", &sebepler_);
}

QCoro::Task<QList<Json>> IdefixSiparisDenetleyici::profiller() {
    return liste(QStringLiteral("/kanal-idefix/siparis/kargo-profilleri"), "profiller", &profiller_);
}

} // namespace tarvix
