/*
 * Reads an event's stored JSON afresh on each call and gives it as trimmed texts, numbers and
 * dates, so no result is cached. Day texts are cut by shape in tkGunMetni, and baslangicGunu then
 * checks that the day exists. Going the other way, tkAnMetni and the QDate overload write Qt dates
 * as the server takes them.
 */
#include "app/ekranlar/takvim/tk_etkinlik.h"

#include "app/ekranlar/takvim/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>

namespace tarvix {

QString tkGunMetni(const QString &metin) {
    static const QRegularExpression gun(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    const QString t = metin.trimmed();
    // Only the shape is checked: "2025-13-40 08:00" gives "2025-13-40", while "23.04.2025" gives
    // "".
    return t.size() >= 10 && gun.match(t).hasMatch() ? t.left(10) : QString();
}

QString tkGunMetni(const QDate &gun) {
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year(), 4, 10, QLatin1Char('0'))
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.day(), 2, 10, QLatin1Char('0'));
}

QString tkAnMetni(const QDateTime &an) {
    // The instant's own date and clock time are written, with no change of time zone.
    return tkGunMetni(an.date()) + QLatin1Char(' ') + an.time().toString(QStringLiteral("HH:mm:ss"));
}

qint64 TkEtkinlik::id() const {
    return tkSayi(azAlan(json_, "id"));
}

QString TkEtkinlik::baslik() const {
    return tkMetin(azAlan(json_, "title")).trimmed();
}

QString TkEtkinlik::baslangicTarihi() const {
    return tkGunMetni(tkMetin(azAlan(json_, "start_date")));
}

std::optional<QDateTime> TkEtkinlik::baslangicGunu() const {
    const QDate gun = QDate::fromString(baslangicTarihi(), Qt::ISODate);
    // A text of the right shape can still name no day, such as 2025-02-30.
    if (!gun.isValid())
        return std::nullopt;
    return QDateTime(gun, QTime(0, 0));
}

QString TkEtkinlik::baslangicSaati() const {
    return tkSaatKes(tkMetin(azAlan(json_, "start_time")));
}

QString TkEtkinlik::bitisTarihi() const {
    return tkGunMetni(tkMetin(azAlan(json_, "end_date")));
}

QString TkEtkinlik::durum() const {
    const QString d = tkMetin(azAlan(json_, "status")).trimmed();
    return d.isEmpty() ? QStringLiteral("active") : d;
}

bool TkEtkinlik::tumGun() const {
    return tkBayrak(azAlan(json_, "all_day"));
}

QString TkEtkinlik::tur() const {
    const QString t = tkMetin(azAlan(json_, "event_type")).trimmed();
    return t.isEmpty() ? QStringLiteral("reminder") : t;
}

quint32 TkEtkinlik::renk() const {
    // tur() is never blank, so an event with neither a readable colour nor a type gets the
    // reminder's colour.
    return tkRenkVeyaTur(tkMetin(azAlan(json_, "color")), tur());
}

QString TkOzelGun::baslik() const {
    return tkMetin(azAlan(json_, "title")).trimmed();
}

qint64 TkOzelGun::kalan() const {
    return tkSayi(azAlan(json_, "kalan"));
}

} // namespace tarvix
