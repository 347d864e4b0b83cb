/*
 * Builds the cards that announce support news and works out where a click on one leads. A ticket
 * card and a group card start from the same base of source, sound, time and colour, then add their
 * own id, texts, action and data. The data links the two directions: what the builders store there
 * is what the target function reads back later, so the field names on both sides must stay the
 * same.
 */
#include "app/ekranlar/destek/bildirim/destek_bildirim_kartlari.h"

#include "app/ekranlar/destek/bildirim/destek_iz.h"

#include "app/core/tema.h"

#include <chrono>

namespace tarvix {

namespace {

// The reminders' violet: both are the program speaking to the user, not a business event.
constexpr quint32 kRenk = Tema::hatirlatmaVurgusu;

// Trimmed, every run of white space one space, cut to n characters with "…".
QString kisa(const QString &metin, int n) {
    // The ellipsis counts towards the limit: with n = 40 a subject of 41 characters becomes 39
    // characters and the sign, 40 in all.
    const QString t = metin.simplified();
    return t.size() > n ? t.left(n - 1) + QStringLiteral("…") : t;
}

QString baslik(const QString &durum) {
    if (durum == u"yanitlandi")
        return QStringLiteral("Destek ekibi yanıt verdi");
    if (durum == u"cozuldu")
        return QStringLiteral("Talebiniz çözüldü olarak işaretlendi");
    if (durum == u"kapali")
        return QStringLiteral("Talebiniz kapatıldı");
    if (durum == u"beklemede")
        return QStringLiteral("Talebiniz beklemeye alındı");
    // A status not listed above, or an empty one, still gets a title.
    return QStringLiteral("Destek talebinizde yeni gelişme");
}

ZelpaBildirim temel(std::optional<QString> ses, const QDateTime &zaman) {
    ZelpaBildirim k;
    k.kaynak = QString::fromLatin1(kDestekKaynak);
    k.tur = BildirimTuru::bilgi;
    k.ust = QStringLiteral("Destek Merkezi");
    k.zaman = zaman;
    k.kalici = false;
    k.sure = std::chrono::seconds(12);
    k.renk = kRenk;
    k.ses = std::move(ses);
    return k;
}

} // namespace

QString destekKartId(qint64 id) {
    return QStringLiteral("destek:%1").arg(id);
}

ZelpaBildirim destekKart(const DestekTalep &talep, std::optional<QString> ses, const QDateTime &zaman) {
    ZelpaBildirim k = temel(std::move(ses), zaman);
    k.id = destekKartId(talep.id);
    k.baslik = baslik(talep.durum);
    k.govde = kisa(talep.konu, 200);
    QStringList alt;
    if (!talep.talepNo.isEmpty())
        alt << talep.talepNo;
    if (!talep.durumEtiket.isEmpty())
        alt << talep.durumEtiket;
    // One unread reply adds no count; two give "2 yeni".
    if (talep.kullaniciOkunmamis > 1)
        alt << QStringLiteral("%1 yeni").arg(talep.kullaniciOkunmamis);
    k.alt = alt.join(QStringLiteral(" · "));
    k.eylemler = {{.id = QStringLiteral("ac"), .etiket = QStringLiteral("Talebi aç"), .birincil = true}};
    k.veri = Json{{"id", talep.id}, {"no", talep.talepNo.toStdString()}};
    return k;
}

ZelpaBildirim destekGrupKarti(const QList<DestekTalep> &talepler, std::optional<QString> ses,
                              const QDateTime &zaman) {
    ZelpaBildirim k = temel(std::move(ses), zaman);
    k.id = QStringLiteral("destek:grup");
    k.baslik = QStringLiteral("%1 destek talebinde yeni yanıt").arg(talepler.size());
    QStringList konular;
    Json ids = Json::array();
    for (int i = 0; i < talepler.size(); ++i) {
        // Five tickets give three subjects and "+2 daha", while the data keeps all five ids.
        if (i < 3)
            konular << kisa(talepler[i].konu, 40);
        ids.push_back(talepler[i].id);
    }
    if (talepler.size() > 3)
        konular << QStringLiteral("+%1 daha").arg(talepler.size() - 3);
    k.govde = konular.join(QStringLiteral(" · "));
    k.eylemler = {
        {.id = QStringLiteral("ac"), .etiket = QStringLiteral("Destek Merkezi'ni aç"), .birincil = true}};
    k.veri = Json{{"ids", ids}};
    return k;
}

std::pair<QString, QString> destekKartHedefi(const ZelpaBildirim &kart) {
    qint64 id = 0;
    // Data that is no object, or an id that can't be read, leaves 0 and so leads to the support
    // centre.
    if (kart.veri.is_object()) {
        if (const auto it = kart.veri.find("id"); it != kart.veri.end())
            id = destekTamSayi(*it).value_or(0);
        // A list of ids marks a group card and outranks a single id.
        if (kart.veri.contains("ids"))
            id = 0;
    }
    if (id > 0)
        return {QStringLiteral("/destek/detay?id=%1").arg(id), QStringLiteral("/destek/%1").arg(id)};
    return {QStringLiteral("/destek"), QStringLiteral("/destek")};
}

} // namespace tarvix
