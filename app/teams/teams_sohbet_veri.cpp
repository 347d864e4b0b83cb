/*
 * Works out what a conversation shows, as plain functions over message lists. A polled page is
 * merged into the shown list, an older page is put in front of it, and the result becomes display
 * rows with day breaks and sender grouping. The remaining functions give the texts and marks
 * around a message (names, days, receipts) and refuse files by type or size. No conversation state
 * is kept between calls: the caller passes in the list, the poll count and the current time, and
 * stores what comes back.
 */
#include "app/teams/teams_sohbet_veri.h"

#include "app/teams/teams_ortak.h"

#include <QHash>

#include <algorithm>

namespace tarvix::teams {

namespace {

// The bar keeps the two stamps apart: an edit at T gives "T|" and a pin at T gives "|T".
QString damga(const TeamsMessage &m) {
    return m.editedAt.value_or(QString()) + QLatin1Char('|') + m.pinnedAt.value_or(QString());
}

// A difference in any other field goes unnoticed: the merge then keeps the old copy and reports no
// change.
bool ayni(const TeamsMessage &a, const TeamsMessage &b) {
    return damga(a) == damga(b) && a.body == b.body && a.replyDeleted == b.replyDeleted;
}

} // namespace

// The page is the truth for the id range it covers. With 10, 11 and 12 shown, a full page holding
// 11 and 13 keeps 10 (older than the page), drops 12 (gone from the server) and appends 13. New
// messages alone do not set degisti, so the caller must look at yeniler too.
YoklamaSonucu yoklamaBirlestir(const QList<TeamsMessage> &mevcut, const QList<TeamsMessage> &sayfa,
                               int yoklamaSayisi) {
    YoklamaSonucu s;
    qint64 enYuksek = 0;
    for (const TeamsMessage &m : mevcut)
        enYuksek = std::max(enYuksek, m.id);
    for (const TeamsMessage &m : sayfa)
        if (m.id > enYuksek)
            s.yeniler.append(m);
    // An empty page has no lowest id to compare with, so it never counts as a deletion of what is
    // shown.
    if (sayfa.isEmpty()) {
        s.liste = mevcut;
    } else {
        QHash<qint64, int> yer;
        qint64 enDusuk = sayfa.first().id;
        for (int i = 0; i < sayfa.size(); ++i) {
            yer.insert(sayfa.at(i).id, i);
            enDusuk = std::min(enDusuk, sayfa.at(i).id);
        }
        // A page that is not full reaches back to the start of the conversation, so a message
        // missing from it is gone whatever its id.
        const bool butun = sayfa.size() < kSayfaBoyu;
        s.liste.reserve(mevcut.size() + s.yeniler.size());
        for (const TeamsMessage &m : mevcut) {
            const auto it = yer.constFind(m.id);
            if (it == yer.constEnd()) {
                if (m.id < enDusuk && !butun) {
                    s.liste.append(m);
                } else {
                    s.degisti = true;
                    if (m.pinnedAt)
                        s.sabitlerDegisti = true;
                }
                continue;
            }
            const TeamsMessage &taze = sayfa.at(*it);
            if (ayni(m, taze)) {
                s.liste.append(m);
            } else {
                s.liste.append(taze);
                s.degisti = true;
                if (m.pinnedAt != taze.pinnedAt)
                    s.sabitlerDegisti = true;
            }
        }
    }
    s.liste.append(s.yeniler);
    const bool sabitYeni = std::any_of(s.yeniler.cbegin(), s.yeniler.cend(),
                                       [](const TeamsMessage &m) { return m.pinnedAt.has_value(); });
    // Polls 5, 10, 15 and so on read the pins anyway, since a pin set on a message older than the
    // page cannot show up in the comparison above.
    s.sabitleriOku = s.sabitlerDegisti || sabitYeni || (yoklamaSayisi > 0 && yoklamaSayisi % 5 == 0);
    return s;
}

// Only ids below the oldest shown one are taken, so an overlap adds no duplicates: 48, 49, 50 in
// front of a list starting at 50 adds 48 and 49. Page order is kept.
QList<TeamsMessage> eskileriEkle(const QList<TeamsMessage> &mevcut, const QList<TeamsMessage> &sayfa) {
    if (mevcut.isEmpty())
        return sayfa;
    qint64 enEski = mevcut.first().id;
    for (const TeamsMessage &m : mevcut)
        enEski = std::min(enEski, m.id);
    QList<TeamsMessage> sonuc;
    sonuc.reserve(sayfa.size() + mevcut.size());
    for (const TeamsMessage &m : sayfa)
        if (m.id < enEski)
            sonuc.append(m);
    sonuc.append(mevcut);
    return sonuc;
}

// Both ids are high-water marks. With read at 20 and delivered at 25, message 18 is read, 23
// delivered and 26 sent.
MsgReceipt teslimIsareti(qint64 mesajId, const TeamsConvState &durum) {
    if (mesajId <= durum.lastReadId)
        return MsgReceipt::read;
    if (mesajId <= durum.lastDeliveredId)
        return MsgReceipt::delivered;
    return MsgReceipt::sent;
}

// An absent argument leaves its field alone, and pinnedAt counts only when sabit is true.
TeamsMessage mesajKopyasi(const TeamsMessage &m, const std::optional<QString> &body,
                          const std::optional<QString> &editedAt, std::optional<bool> sabit,
                          const std::optional<QString> &pinnedAt, const QDateTime &simdi) {
    TeamsMessage k = m;
    if (body)
        k.body = *body;
    if (editedAt)
        k.editedAt = editedAt;
    if (sabit) {
        if (!*sabit)
            k.pinnedAt.reset();
        else
            k.pinnedAt = pinnedAt ? pinnedAt : std::optional<QString>(simdi.toString(Qt::ISODate));
    }
    return k;
}

QList<SohbetOgesi> sohbetOgeleri(const QList<TeamsMessage> &liste, const QSet<qint64> &engelliler) {
    QList<SohbetOgesi> ogeler;
    ogeler.reserve(liste.size());
    const TeamsMessage *onceki = nullptr;
    std::optional<QDate> oncekiGun;
    for (int i = 0; i < liste.size(); ++i) {
        const TeamsMessage &m = liste.at(i);
        // Skipped before onceki moves on, so two messages of one sender with a blocked one between
        // them still group. indeks stays a position in the full list, not among the rows.
        if (m.senderId && engelliler.contains(*m.senderId))
            continue;
        SohbetOgesi o;
        o.indeks = i;
        const std::optional<QDateTime> zaman = tarihCoz(m.createdAt);
        const std::optional<QDate> gun =
            zaman ? std::optional<QDate>(zaman->toLocalTime().date()) : std::nullopt;
        // A message without a readable time gets no day break and clears oncekiGun, so the next
        // dated message opens its day again.
        if (gun && (!onceki || !oncekiGun || *oncekiGun != *gun))
            o.yeniGun = gun;
        o.devam = onceki && onceki->senderId == m.senderId && !o.yeniGun;
        ogeler.append(o);
        onceki = &m;
        oncekiGun = gun;
    }
    return ogeler;
}

QString uyeAdi(std::optional<qint64> id, qint64 benim, const QMap<qint64, QString> &adlar,
               const TeamsHedef &hedef) {
    if (!id)
        return QStringLiteral("Sistem");
    if (*id == benim)
        return QStringLiteral("Siz");
    if (const auto it = adlar.constFind(*id); it != adlar.constEnd())
        return *it;
    // Outside a group, an id missing from adlar takes the title of the conversation.
    return hedef.isGroup ? QStringLiteral("Kullanıcı") : hedef.title;
}

// A future day gives a negative difference and falls through to the full date, such as 05.03.2024.
QString gunEtiketi(const QDate &gun, const QDate &bugun) {
    const qint64 fark = gun.daysTo(bugun);
    if (fark == 0)
        return QStringLiteral("Bugün");
    if (fark == 1)
        return QStringLiteral("Dün");
    return QStringLiteral("%1.%2.%3")
        .arg(gun.day(), 2, 10, QLatin1Char('0'))
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.year());
}

// simdi must be in local time, because its date is compared with the message's local day.
QString kisaTarih(const std::optional<QString> &metin, const QDateTime &simdi) {
    const std::optional<QDateTime> z = tarihCoz(metin);
    if (!z)
        return {};
    const QDate gun = z->toLocalTime().date();
    if (gun == simdi.date())
        return QStringLiteral("bugün ") + saatMetni(metin);
    // The day before on the calendar: 24 hours back can be two days back the morning after the
    // clock was put forward.
    if (gun == simdi.date().addDays(-1))
        return QStringLiteral("dün ") + saatMetni(metin);
    return QStringLiteral("%1.%2.%3")
        .arg(gun.day(), 2, 10, QLatin1Char('0'))
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.year());
}

const QStringList &dosyaUzantilari() {
    static const QStringList uzantilar{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                       QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("heic"),
                                       QStringLiteral("pdf"),  QStringLiteral("doc"),  QStringLiteral("docx"),
                                       QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("ppt"),
                                       QStringLiteral("pptx"), QStringLiteral("txt"),  QStringLiteral("csv"),
                                       QStringLiteral("zip"),  QStringLiteral("rar")};
    return uzantilar;
}

// Returns the refusal to show, or nullopt when the file may go. Only the part after the last dot
// counts, in any case: "a.JPG" passes, "a.tar.gz" is judged as "gz" and refused. A size exactly at
// the limit passes.
std::optional<QString> dosyaReddi(const QString &ad, qint64 boyut) {
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
    if (uzanti.isEmpty() || !dosyaUzantilari().contains(uzanti))
        return ad + QStringLiteral(": bu dosya türü gönderilemez.");
    if (boyut > kDosyaSiniri)
        return ad + QStringLiteral(": dosya 10 MB sınırını aşıyor.");
    return std::nullopt;
}

} // namespace tarvix::teams
