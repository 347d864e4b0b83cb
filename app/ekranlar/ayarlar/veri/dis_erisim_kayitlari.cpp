/*
 * Turns the server's JSON replies for the outside-access pages into the texts, flags, counts and
 * rows they show, and builds the bodies two of them send back. Nearly everything is a free
 * function that takes its input, reads fields through azAlan with an az… reader and returns a
 * value, so the order of calls does not matter. The exception is IoIzinler: its constructor fills
 * a module × right grid, ayarla changes it, acik reads it and govde writes it out. The grid's
 * columns, and the loops over them, rest on the order of kIoHaklar.
 */
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"

#include "app/core/eposta.h"
#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>
#include <QUrl>

namespace tarvix {

const QString kDisGenelHata = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");

// Rethrows the stored exception so that the typed catch can pick out an ApiException. A null
// pointer, another exception type and an ApiException with an empty message all end in
// kDisGenelHata, so the result has text in each case.
QString disHataMetni(const std::exception_ptr &hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e.message().isEmpty() ? kDisGenelHata : e.message();
    } catch (...) {
    }
    return kDisGenelHata;
}

bool wsSozlesmeOnayli(const Json &veri) {
    const Json &s = azAlan(veri, "sozlesme");
    // contains must come before s["onay"]: on a const Json, operator[] with a missing key is
    // undefined behaviour, not a null.
    return s.is_object() && s.contains("onay") && !s["onay"].is_null();
}

// For "<p>A</p><p>B</p>" the closing tags become line breaks, the opening ones are dropped and the
// trim takes the last break, which leaves A and B on two lines.
QString wsSozlesmeMetni(const QString &html) {
    static const QRegularExpression kirilma(QStringLiteral("</(p|div|h[0-9]|li|tr)\\s*>|<br\\s*/?\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression etiket(QStringLiteral("<[^>]*>"));
    QString m = html;
    // Must run before the tags are removed, since etiket would also match "</p>" and "<br>" and
    // the lines would run together.
    m.replace(kirilma, QStringLiteral("\n"));
    m.remove(etiket);
    // "&nbsp;" goes before "&amp;", so an escaped "&amp;nbsp;" ends as the visible text "&nbsp;"
    // and not as a space.
    m.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    m.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return m.trimmed();
}

qint64 wsWebhookSayisi(const Json &kullanici) {
    return azI(azAlan(azAlan(kullanici, "webhook"), "toplam"));
}

int wsKapsamSayisi(const Json &kullanici) {
    const Json &k = azAlan(kullanici, "kapsamlar");
    return k.is_array() ? int(k.size()) : 0;
}

QList<std::pair<QString, QList<std::pair<QString, QString>>>> wsKapsamGruplari(const Json &veri) {
    QList<std::pair<QString, QList<std::pair<QString, QString>>>> l;
    const Json &g = azAlan(veri, "kapsam_gruplari");
    if (!g.is_object())
        return l;
    for (auto it = g.begin(); it != g.end(); ++it) {
        QList<std::pair<QString, QString>> kapsamlar;
        // A group whose value is no object is still listed, with no scopes under it.
        if (it.value().is_object())
            for (auto k = it.value().begin(); k != it.value().end(); ++k)
                kapsamlar.append({QString::fromStdString(k.key()), azS(k.value())});
        l.append({QString::fromStdString(it.key()), kapsamlar});
    }
    return l;
}

// Returns the first failing check's text, or nullopt when the form may be saved. A name of blanks
// counts as empty, and an e-mail of blanks counts as not given.
std::optional<QString> wsKullaniciDenetle(const QString &ad, const QString &eposta,
                                          const QStringList &kapsamlar) {
    if (ad.trimmed().isEmpty())
        return QStringLiteral("Ad zorunlu.");
    if (!eposta.trimmed().isEmpty() && !epostaGecerli(eposta))
        return QStringLiteral("Geçerli bir e-posta adresi girin.");
    if (kapsamlar.isEmpty())
        return QStringLiteral("En az bir izin seçin.");
    return std::nullopt;
}

Json wsKullaniciGovdesi(std::optional<qint64> id, const QString &ad, const QString &eposta,
                        const QStringList &kapsamlar, const QString &ipListesi) {
    Json g = Json::object();
    if (id)
        g["id"] = *id;
    g["ad"] = ad.trimmed().toStdString();
    g["eposta"] = eposta.trimmed().toStdString();
    // Starts as an explicit array so that an empty list is sent as [] and not as null, which a
    // default Json would give.
    Json k = Json::array();
    for (const QString &s : kapsamlar)
        k.push_back(s.toStdString());
    g["kapsamlar"] = std::move(k);
    g["ip_listesi"] = ipListesi.trimmed().toStdString();
    return g;
}

QList<std::pair<QString, QString>> wsAnahtarSatirlari(const Json &data) {
    QList<std::pair<QString, QString>> l;
    const QString firma = azS(azAlan(data, "company_id"));
    const QString istemci = azS(azAlan(data, "client_id"));
    if (!firma.isEmpty())
        l.append({QStringLiteral("Firma kimliği"), firma});
    if (!istemci.isEmpty())
        l.append({QStringLiteral("İstemci kimliği"), istemci});
    l.append({QStringLiteral("Gizli anahtar"), azS(azAlan(data, "client_secret"))});
    return l;
}

bool wsUcAktif(const Json &uc) {
    return azI(azAlan(uc, "aktif")) == 1;
}

// A paused endpoint with 3 failures and the reason "kota" reads "Durduruldu · 3 ardışık hata ·
// kota"; an active one without either reads just "Aktif".
QString wsUcAltSatiri(const Json &uc) {
    QStringList p{wsUcAktif(uc) ? QStringLiteral("Aktif") : QStringLiteral("Durduruldu")};
    const qint64 hata = azI(azAlan(uc, "ardisik_hata"));
    if (hata > 0)
        p << QString::number(hata) + QStringLiteral(" ardışık hata");
    const QString neden = azS(azAlan(uc, "pasif_nedeni"));
    if (!neden.isEmpty())
        p << neden;
    return p.join(QStringLiteral(" · "));
}

// StrictMode refuses malformed text instead of repairing it. The last test looks for "@" in the
// whole text, so an address with "@" in its path or query is refused as well as one with a user
// part.
bool wsWebhookAdresiGecerli(const QString &adres) {
    const QUrl u(adres.trimmed(), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    return u.isValid() && (sema == u"http" || sema == u"https") && !u.host().isEmpty() &&
           u.userInfo().isEmpty() && !adres.contains(u'@');
}

bool yzYonetici(const Json &veri) {
    const Json &v = azAlan(veri, "yonetici");
    return v.is_boolean() && v.get<bool>();
}

int yzAktifSayisi(const Json &veri) {
    int n = 0;
    for (const Json &b : azL(azAlan(veri, "baglantilar")))
        n += azS(azAlan(b, "durum")) == u"aktif";
    return n;
}

// The summary is preferred; the "arac" text stands in when it is empty.
QString yzDegisiklikIslemi(const Json &k) {
    const QString ozet = azS(azAlan(k, "ozet"));
    return ozet.isEmpty() ? azS(azAlan(k, "arac")) : ozet;
}

// Only "tamam" and "isleniyor" have a text of their own; any other state, an unknown one included,
// reads as not done.
QString yzDegisiklikSonucu(const Json &k) {
    const QString d = azS(azAlan(k, "durum"));
    if (d == u"tamam")
        return QStringLiteral("Yapıldı");
    if (d == u"isleniyor")
        return QStringLiteral("Sürüyor");
    return QStringLiteral("Yapılamadı");
}

// Joins method and tool: "tools/call" with "stok" gives "tools/call: stok". Without a tool the
// method stands alone.
QString yzGuvenlikIslemi(const Json &k) {
    const QString arac = azS(azAlan(k, "arac"));
    const QString metot = azS(azAlan(k, "jsonrpc_metot"));
    return arac.isEmpty() ? metot : metot + QStringLiteral(": ") + arac;
}

QString yzGuvenlikSonucu(const Json &k) {
    return azS(azAlan(k, "sonuc")) == u"ok" ? QStringLiteral("Başarılı") : QStringLiteral("Reddedildi");
}

bool modMesajSilindi(const Json &kayit) {
    return crB(azAlan(kayit, "mesaj_silindi"));
}

// 45 records at 20 a page, page 3: sayfaSayisi is (45 + 19) / 20 = 3, bas is min(45, 41) = 41 and
// bit is min(60, 45) = 45. A page below 1 counts as 1, but one past the end is kept: page 5 gives
// bas and bit 45.
DpxSayfaHesabi modSayfaHesabi(int sayfa, qint64 toplam, qint64 sayfaBoyutu) {
    DpxSayfaHesabi h;
    h.sayfa = std::max(1, sayfa);
    h.toplam = std::max<qint64>(0, toplam);
    // With no records or no page size the division is skipped, and sayfaSayisi, bas and bit keep
    // the defaults of DpxSayfaHesabi.
    if (toplam >= 1 && sayfaBoyutu >= 1) {
        h.sayfaSayisi = int((toplam + sayfaBoyutu - 1) / sayfaBoyutu);
        h.bas = std::min(toplam, sayfaBoyutu * (h.sayfa - 1) + 1);
        h.bit = std::min<qint64>(qint64(h.sayfa) * sayfaBoyutu, toplam);
    }
    return h;
}

QString modSayimMetni(const DpxSayfaHesabi &h) {
    return QString::number(h.toplam) + QStringLiteral(" kayıt · Sayfa ") + QString::number(h.sayfa) +
           QLatin1Char('/') + QString::number(h.sayfaSayisi);
}

QString modEtiket(const Json &harita, const QString &anahtar) {
    const Json &v = azAlan(harita, anahtar.toStdString());
    const QString e = azS(v);
    return v.is_null() || e.isEmpty() ? anahtar : e;
}

bool modIncelenebilir(const QString &durum) {
    return durum == u"yeni";
}

bool modIslemYapilabilir(const QString &durum) {
    return durum != u"islem_yapildi";
}

// The order is a contract: each row of haklar_ uses these indexes, and ayarla addresses
// "full_access" as index 4. A right added or moved here needs that index and the loops up to 5
// changed too.
const std::pair<const char *, const char *> kIoHaklar[5] = {{"can_view", "Gör"},
                                                            {"can_create", "Ekle"},
                                                            {"can_update", "Düzenle"},
                                                            {"can_delete", "Sil"},
                                                            {"full_access", "Tam"}};

// "erisim" matters only once the request is approved, where anything but "active" is passive with
// an empty tone. A status other than "pending" and "approved" falls through to rejected.
IoDurum ioDurum(const Json &t) {
    const QString s = azS(azAlan(t, "status"));
    if (s == u"pending")
        return {QStringLiteral("Bekliyor"), QStringLiteral("sayim")};
    if (s == u"approved")
        return azS(azAlan(t, "erisim")) == u"active"
                   ? IoDurum{QStringLiteral("Aktif"), QStringLiteral("giris")}
                   : IoDurum{QStringLiteral("Pasif"), QString()};
    return {QStringLiteral("Reddedildi"), QStringLiteral("cikis")};
}

QString ioIletisim(const Json &t) {
    QStringList p;
    for (const char *a : {"eposta", "telefon"}) {
        const QString v = azS(azAlan(t, a)).trimmed();
        if (!v.isEmpty())
            p << v;
    }
    return p.join(QStringLiteral(" · "));
}

QString ioModulEtiketi(const Json &e) {
    if (!e.is_object())
        return azS(e);
    // The first key present wins, even when its text is empty: with "label" empty and "ad" filled
    // the result is empty.
    for (const char *a : {"label", "ad"})
        if (e.contains(a))
            return azS(e[a]);
    return e.empty() ? QString() : azS(e.begin().value());
}

// The JSON true and the number 1.0 are both off, as neither is an integer or a text.
bool ioHakAcik(const Json &d) {
    if (d.is_number_integer())
        return d.get<qint64>() == 1;
    if (d.is_string())
        return azI(d) == 1;
    return false;
}

// Appends to moduller_ and haklar_ in step, so an index found in one fits the other. Modules that
// only mevcut knows are left out. Rights are taken as sent: a lone "full_access" of 1 does not
// switch the other four on here.
IoIzinler::IoIzinler(const Json &moduller, const Json &mevcut) {
    if (!moduller.is_object())
        return;
    for (auto it = moduller.begin(); it != moduller.end(); ++it) {
        const QString m = QString::fromStdString(it.key());
        moduller_ << m;
        const Json &h = azAlan(mevcut, it.key());
        QList<bool> l;
        for (const auto &[a, _] : kIoHaklar)
            l << ioHakAcik(azAlan(h, a));
        haklar_ << l;
    }
}

namespace {
// Column of a right in kIoHaklar, or -1 for an unknown name, which acik and ayarla check before
// they index.
int hakSirasi(const QString &hak) {
    for (int i = 0; i < 5; ++i)
        if (hak == QLatin1String(kIoHaklar[i].first))
            return i;
    return -1;
}
} // namespace

// An unknown module or right reads as off; the two index tests must stay in front of the lookup.
bool IoIzinler::acik(const QString &modul, const QString &hak) const {
    const int m = int(moduller_.indexOf(modul));
    const int h = hakSirasi(hak);
    return m >= 0 && h >= 0 && haklar_[m][h];
}

void IoIzinler::ayarla(const QString &modul, const QString &hak, bool deger) {
    const int m = int(moduller_.indexOf(modul));
    const int h = hakSirasi(hak);
    if (m < 0 || h < 0)
        return;
    haklar_[m][h] = deger;
    // Turning "full_access" on fills the whole row. Turning on the other four one by one does not
    // set it.
    if (h == 4 && deger)
        for (bool &b : haklar_[m])
            b = true;
    // Keeps "full_access" from staying on beside a right that is off. Turning "full_access" itself
    // off leaves the other four as they were.
    if (!deger)
        haklar_[m][4] = false;
}

Json IoIzinler::govde() const {
    Json g = Json::object();
    for (int m = 0; m < moduller_.size(); ++m) {
        Json h = Json::object();
        // Rights go out as the numbers 1 and 0, the form ioHakAcik reads back; a JSON true would
        // read as off.
        for (int i = 0; i < 5; ++i)
            h[kIoHaklar[i].first] = haklar_[m][i] ? 1 : 0;
        g[moduller_[m].toStdString()] = std::move(h);
    }
    return g;
}

} // namespace tarvix
