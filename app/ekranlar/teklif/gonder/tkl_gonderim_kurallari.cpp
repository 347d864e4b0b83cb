/*
 * Decides whether a quote may be sent, with the sentence shown when it may not, and numbers
 * repeated sends. The gate is a chain of early returns whose order picks the message the user
 * sees. For the repeat number, the requested recipients and those in the history go through the
 * same splitting and the same key function, so both sides are compared in one form. History
 * entries and share-link replies are read from JSON here as well.
 */
#include "app/ekranlar/teklif/gonder/tkl_gonderim_kurallari.h"

#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace tarvix {

namespace {

TeklifGonderimKapisi kapali(QString neden) {
    return {.gonderimAcik = false, .engelNedeni = std::move(neden), .kapiBilgisi = {}};
}

// Has the same rule as the helper of this name in tkl_gonderim.cpp but is a separate copy, so a
// change to the fallback has to be made in both.
const Json &ilkVar(const Json &v, const char *a, const char *b) {
    const Json &x = azAlan(v, a);
    return x.is_null() ? azAlan(v, b) : x;
}

// The key an address is matched by: a telephone's last ten digits, an e-mail address lowered.
QString adresAnahtari(const QString &adres, bool whatsapp) {
    if (!whatsapp)
        return tklAsciiKucuk(adres.trimmed());
    QString rakam;
    for (QChar c : adres)
        if (c >= u'0' && c <= u'9')
            rakam += c;
    // Dropping the front makes country code and leading zero irrelevant: 905550001122 and
    // 05550001122 both become 5550001122. Ten digits or fewer are kept whole, and text without
    // digits gives an empty key.
    return rakam.size() > 10 ? rakam.right(10) : rakam;
}

} // namespace

TeklifGonderimKaydi TeklifGonderimKaydi::json(const Json &v) {
    return {.id = crI(azAlan(v, "id")),
            .tekrarNo = crI(azAlan(v, "tekrar_no")),
            .kanal = tklS(azAlan(v, "kanal")),
            .aliciAd = tklS(azAlan(v, "alici_ad")),
            .aliciAdres = tklS(azAlan(v, "alici_adres")),
            .durum = tklS(azAlan(v, "durum")),
            .hata = tklS(ilkVar(v, "hata_mesaji", "hata")),
            .gonderildi = tklS(azAlan(v, "gonderildi_at")),
            .tarih = tklS(ilkVar(v, "created_at", "tarih"))};
}

QStringList TeklifGonderimKaydi::adresler() const {
    return tklAdresler(aliciAdres);
}

QString TeklifGonderimKaydi::durumEtiketi() const {
    if (durum == u"gonderildi" || durum == u"basarili" || durum == u"tamam")
        return QStringLiteral("gönderildi");
    if (durum == u"basarisiz" || durum == u"hata")
        return QStringLiteral("gönderilemedi");
    if (durum == u"kuyrukta")
        return QStringLiteral("sırada / sonucu belirsiz");
    // The only status whose wording depends on the channel. A code matched by none of these tests
    // is shown unchanged.
    if (durum == u"hazirlandi")
        return tklWhatsappKanali(kanal) ? QStringLiteral("WhatsApp'ta açıldı, onay bekliyor")
                                        : QStringLiteral("hazırlandı");
    return durum;
}

TeklifLinkSonucu TeklifLinkSonucu::json(const Json &v) {
    TeklifLinkSonucu s{.url = tklS(azAlan(v, "url"))};
    const Json &arsiv = azAlan(v, "arsiv");
    // A negative count is raised to 0, so the note never prints one.
    s.iptalLink = std::max<qint64>(0, crI(azAlan(arsiv, "iptal_link")));
    if (const Json &l = azAlan(arsiv, "arsivlenen"); l.is_array())
        for (const Json &x : l)
            if (const qint64 id = crI(x); id > 0)
                s.arsivlenen << id;
    return s;
}

QString TeklifLinkSonucu::arsivNotu() const {
    // One of the two is enough for a note; the other is then printed as 0.
    if (arsivlenen.isEmpty() && iptalLink <= 0)
        return {};
    return QStringLiteral("Eski sürümler: %1 belge arşive alındı, %2 bağlantı iptal edildi.")
        .arg(arsivlenen.size())
        .arg(iptalLink);
}

TeklifGonderimKapisi tklGonderimKapisi(const TeklifKapiGirdisi &g) {
    if (!g.gonderYetkisi)
        return kapali(QStringLiteral("Gönderim yetkiniz yok."));
    if (g.mesgul)
        return kapali(QStringLiteral("Gönderiliyor…"));
    if (g.kontrolSuruyor)
        return kapali(QStringLiteral("Gönderim öncesi kontrol sürüyor…"));
    // This is also the null guard for each use of g.kontrol below, so it has to stay ahead of
    // them. A failed check closes the gate even when an earlier result is still held.
    if (g.kontrolHatasi || !g.kontrol)
        return kapali(QStringLiteral("Gönderim öncesi kontrol yapılamadı; tekrar kontrol edin."));
    if (const int engel = g.kontrol->engelSayisi(); engel > 0)
        return kapali(QString::number(engel) + QStringLiteral(" engel giderilmeden gönderilemez."));
    const bool bekliyor = g.durumKod == u"onay_bekliyor";
    const std::optional<TeklifOnay> &onay = g.kontrol->onay;
    // False when there is no approval record, when approval is not required and when it has
    // already been given. When it is true, onay holds a value, which the later uses of onay-> rely
    // on.
    const bool onayGerekli = onay && onay->gerekli && !onay->onayli;
    // The pending status is tested first, so a document that is both pending and in need of
    // approval gets the pending message.
    if (!g.onayYetkisi) {
        if (bekliyor)
            return kapali(QStringLiteral("Belge yönetici onayı bekliyor; onaylanmadan gönderilemez."));
        if (onayGerekli)
            return kapali(QStringLiteral("Belgede ") + onay->metin() +
                          QStringLiteral(" var: gönderimden önce yönetici onayı gerekli."));
    }
    if (!g.aliciVar)
        return kapali(g.aliciMetni.isEmpty() ? QStringLiteral("Alıcı bilgisi eksik.") : g.aliciMetni);
    TeklifGonderimKapisi acik{.gonderimAcik = true};
    // Only a user with the approval right gets a remark, since the others were turned back above.
    // If both conditions hold, the remark about the recorded approval wins.
    if (g.onayYetkisi && onayGerekli)
        acik.kapiBilgisi =
            QStringLiteral("Belgede ") + onay->metin() +
            QStringLiteral(" var; onay yetkiniz olduğu için gönderdiğinizde onayınız kaydedilir.");
    else if (g.onayYetkisi && bekliyor)
        acik.kapiBilgisi = QStringLiteral("Belge onay bekliyor; gönderdiğinizde onaylanmış sayılır.");
    return acik;
}

bool tklWhatsappKanali(const QString &kanal) {
    return kanal == u"whatsapp" || kanal == u"whatsapp_link";
}

QStringList tklAdresler(const QString &metin) {
    static const QRegularExpression kAyrac(QStringLiteral("[,;]+"));
    QStringList l;
    // Blank pieces between separators disappear after trimming: "A; ,B" splits into "A", " " and
    // "B" and yields "a" and "b". Repeated addresses are kept.
    for (const QString &p : metin.split(kAyrac))
        if (const QString t = p.trimmed(); !t.isEmpty())
            l << tklAsciiKucuk(t);
    return l;
}

QString tklAsciiKucuk(const QString &metin) {
    QString s = metin;
    for (QChar &c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return s;
}

qint64 tklSonrakiTekrarNo(const QList<TeklifGonderimKaydi> &gecmis, const QString &kanal,
                          const QStringList &alicilar) {
    const bool wa = tklWhatsappKanali(kanal);
    QSet<QString> istenen;
    for (const QString &metin : alicilar)
        for (const QString &a : tklAdresler(metin))
            istenen.insert(adresAnahtari(a, wa));
    // A recipient without digits has an empty WhatsApp key. Left in the set, it would match every
    // history address that has no digits either.
    istenen.remove(QString());
    qint64 enIyi = -1;
    for (const TeklifGonderimKaydi &k : gecmis) {
        // For WhatsApp, entries of both WhatsApp channels count; for another channel, only entries
        // of exactly that channel.
        if (wa ? !tklWhatsappKanali(k.kanal) : (k.kanal != kanal || tklWhatsappKanali(k.kanal)))
            continue;
        const QStringList adresler = k.adresler();
        // One common address is enough: an earlier send to A and B counts for a new send to B
        // alone.
        const bool eslesti = std::any_of(adresler.begin(), adresler.end(), [&](const QString &a) {
            return istenen.contains(adresAnahtari(a, wa));
        });
        if (eslesti)
            enIyi = std::max(enIyi, k.tekrarNo);
    }
    // Starting from -1 makes the first send 0. Matching entries numbered 0 and 2 give 3, so gaps
    // are not refilled.
    return enIyi + 1;
}

} // namespace tarvix
