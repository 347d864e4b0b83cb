#pragma once

#include "app/bildirim/erteleme_secenegi.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// One reminder of the calendar as the server lists it, kept unchanged; every reading is lenient
// and never fails.
class TkBildirim {
public:
    TkBildirim() : json_(Json::object()) {}
    explicit TkBildirim(Json json) : json_(std::move(json)) {}

    const Json &json() const { return json_; }

    qint64 id() const;
    QString baslik() const; // "Hatırlatma" when blank
    QString baslangic() const;
    std::optional<QDateTime> baslangicZamani() const;
    QString planlanan() const; // untrimmed
    QString okunma() const;
    QString konum() const;
    QString renkHam() const;
    QString etkinlikTuru() const; // "reminder" when blank
    bool tumGun() const;
    TkEtkinlik etkinlik() const;
    qint64 etkinlikId() const;
    QStringList eylemler() const;
    qint64 dakikaOnce() const;
    QString etiket() const;

    bool eylemVar(const QString &ad) const { return eylemler().contains(ad); }
    bool okunabilir() const { return eylemVar(QStringLiteral("read")); }
    bool ertelenebilir() const { return eylemVar(QStringLiteral("snooze")); }
    bool tamamlanabilirEylem() const { return eylemVar(QStringLiteral("complete")); }

    quint32 renk() const;
    // "id|scheduled_at": what the shown set keeps.
    QString gosterimAnahtari() const;

    bool operator==(const TkBildirim &diger) const { return json_ == diger.json_; }

private:
    Json json_;
};

// "Bugün 09:30", "Yarın (tüm gün)", "05.03.2025 14:00"; "" without a start.
QString hatirlatmaZamanMetni(const TkBildirim &item, const QDate &bugun = QDate::currentDate());
// yyyy-MM-dd of the event's start, else of the item's start; "".
QString hatirlatmaGunu(const TkBildirim &item);
// "şimdi", "5 dk önce", "3 sa önce", "2 gün önce", or the date; "" when the text is no time.
QString hatirlatmaGoreceliZaman(const QString &metin, const QDateTime &simdi = QDateTime::currentDateTime());
// 5 dk, 10 dk, 15 dk, 1 saat, 1 gün.
QList<ErtelemeSecenegi> hatirlatmaErtelemeSecenekleri();

} // namespace tarvix
