/*
 * Turns the store's action answer for an order into an SsIslem and sends the matching writes. A
 * read goes from ssIslemProvider through SsIslemIstemci::oku to EtAktarim::al, and the accepted
 * envelope's "data" is then parsed field by field by the lenient readers in ss_islem. A write
 * pairs one of the static body builders with its path suffix and goes out through yaz, which
 * returns the server's message. The client keeps only its transport, so a changed order is seen by
 * reading it again.
 */
#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDateTime>
#include <QPointer>

#include <cmath>

namespace tarvix {

namespace ss_islem {

// Text must parse as a whole: "42" gives 42, while "12a" and an empty text give 0, so a caller
// cannot tell an unreadable id from a real 0.
qint64 tam(const Json &v) {
    if (v.is_number())
        return et::tam(v);
    bool ok = false;
    const qint64 n = crMetin(v).toLongLong(&ok);
    return ok ? n : 0;
}

// The match is exact: 1, 1.0, "1" and "true" are set, while 2, "TRUE" and null are not.
bool bayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1.0;
    return v.is_string() && (v.get<std::string>() == "1" || v.get<std::string>() == "true");
}

QString metin(const Json &v) {
    return crMetin(v);
}

QString tarih(const Json &v) {
    const QString s = metin(v).trimmed();
    if (s.isEmpty())
        return s;
    bool rakam = true;
    // QChar::isDigit also accepts digits of other scripts, hence the ASCII limit. A minus sign
    // fails the test too and sends the text to the date branch.
    for (const QChar c : s)
        rakam = rakam && c.isDigit() && c.unicode() < 128;
    QDateTime t;
    if (rakam) {
        bool ok = false;
        // A number too large for 64 bits leaves t invalid, so the original digits are returned.
        const qint64 sn = s.toLongLong(&ok);
        if (ok)
            t = QDateTime::fromSecsSinceEpoch(sn);
    } else {
        QString iso = s;
        // Only the first space is replaced: "2024-03-05 14:07:09" is read as "2024-03-05T14:07:09"
        // and shown as "05.03.2024 14:07".
        if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
            iso[bosluk] = u'T';
        t = QDateTime::fromString(iso, Qt::ISODateWithMs);
        if (!t.isValid())
            t = QDateTime::fromString(iso, Qt::ISODate);
    }
    if (!t.isValid())
        return s;
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace ss_islem

namespace {

QList<Json> nesneler(const Json &v) {
    return et::nesneler(v);
}

EtAktarim::ReddiBildir oturumdanBildirici(Kapsayici &oturum) {
    // The returned callback may be kept longer than the YetkiReddi lives. QPointer turns null when
    // that object is destroyed, and a late refusal is then dropped.
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(oturum);
    return [ret](const QString &anahtar) {
        if (ret)
            ret->ekle(anahtar);
    };
}

} // namespace

SsIslem SsIslem::oku(const Json &v) {
    using namespace ss_islem;
    SsIslem s;
    s.mevcutDurum = tam(azAlan(v, "mevcut_durum"));
    s.iptal = bayrak(azAlan(v, "iptal"));
    s.iptalAksiyon = bayrak(azAlan(v, "iptal_aksiyon"));
    for (const Json &d : nesneler(azAlan(v, "durumlar")))
        s.durumlar.push_back({tam(azAlan(d, "id")), metin(azAlan(d, "baslik"))});
    // Visibility compares the text of "open" with "1" instead of using bayrak, so the text "true"
    // leaves a note hidden from the customer here.
    for (const Json &n : nesneler(azAlan(v, "notlar")))
        s.notlar.push_back(
            {.id = tam(azAlan(n, "id")),
             .icerik = metin(azAlan(n, "icerik")),
             .operator_ = metin(azAlan(n, "operator")),
             .tarih = tarih(azAlan(n, "tarih")),
             .musteriGorebilir = azAlan(n, "open").is_null() ? false : crMetin(azAlan(n, "open")) == u"1"});
    for (const Json &k : nesneler(azAlan(v, "kalemler")))
        s.kalemler.push_back(
            {tam(azAlan(k, "id")), metin(azAlan(k, "durum")), bayrak(azAlan(k, "iade_kilit"))});
    // Any shape other than an object, such as an empty array, leaves the list empty. A null label
    // is kept as the text "null", so its code stays in the list.
    if (const Json &m = azAlan(v, "kalem_durumlari"); m.is_object())
        for (auto it = m.begin(); it != m.end(); ++it)
            s.kalemDurumlari.push_back(
                {QString::fromStdString(it.key()), it->is_null() ? QStringLiteral("null") : crMetin(*it)});
    return s;
}

SsIslemIstemci::SsIslemIstemci(Kapsayici &oturum)
    : SsIslemIstemci(oturum.al<HttpClient>(), oturumdanBildirici(oturum)) {}

SsIslemIstemci::SsIslemIstemci(HttpClient &istemci, EtAktarim::ReddiBildir reddiBildir)
    : aktarim_(istemci, std::move(reddiBildir)) {}

QString SsIslemIstemci::yol(const QString &no, const QString &ek) {
    // Only the number is percent-encoded: "A/12" with "durum" ends in "A%2F12/durum". The suffix
    // goes in as it stands.
    return EtAktarim::siparisYolu(no) + u'/' + ek;
}

Json SsIslemIstemci::durumGovdesi(qint64 durum, bool sms, bool eposta, bool bildirim, bool kilit) {
    // Every flag is sent, with 0 for off, unlike SsIstemci::ygDurumGovdesi, which leaves unset
    // flags out. The lock travels as "iptal_aksiyon", the field SsIslem::oku reads back.
    return Json{{"durum", durum},
                {"sms", sms ? 1 : 0},
                {"eposta", eposta ? 1 : 0},
                {"bildirim", bildirim ? 1 : 0},
                {"iptal_aksiyon", kilit ? 1 : 0}};
}

Json SsIslemIstemci::iptalGovdesi(bool iptal) {
    return Json{{"iptal", iptal ? 1 : 0}};
}

Json SsIslemIstemci::notEkleGovdesi(const QString &icerik, bool musteriGorebilir) {
    return Json{{"icerik", icerik.toStdString()}, {"musteri_gorebilir", musteriGorebilir ? 1 : 0}};
}

Json SsIslemIstemci::notSilGovdesi(qint64 notId) {
    return Json{{"not_id", notId}};
}

Json SsIslemIstemci::kalemGovdesi(const QString &durum, std::optional<bool> iadeKilit,
                                  std::optional<qint64> kalemId) {
    Json g = Json::object();
    if (kalemId)
        g["kalem_id"] = *kalemId;
    else
        g["toplu"] = 1;
    g["durum"] = durum.toStdString();
    if (iadeKilit)
        g["iade_kilit"] = *iadeKilit ? 1 : 0;
    return g;
}

QCoro::Task<SsIslem> SsIslemIstemci::oku(QString no) const {
    const Json zarf = co_await aktarim_.al(yol(no, QStringLiteral("islem")));
    co_return SsIslem::oku(azM(azAlan(zarf, "data")));
}

// The caller must pair the suffix with the body built for it. Parameters are taken by value
// because the coroutine outlives the call expression while it waits.
QCoro::Task<QString> SsIslemIstemci::yaz(QString no, QString ek, Json govde, QString kimlik) const {
    const Json zarf = co_await aktarim_.gonder(yol(no, ek), std::move(govde), std::move(kimlik));
    co_return crMetin(azAlan(zarf, "message"));
}

SsIslemIstemci &ssIslemIstemciProvider(Kapsayici &oturum) {
    return oturum.al<SsIslemIstemci>();
}

SsIslemSaglayici::SsIslemSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = ssIslemIstemciProvider(oturum)](QString no) { return c.oku(std::move(no)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(SsIslemSaglayici, ssIslemProvider)

} // namespace tarvix
