#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

class DjPlanIkonDugme;
class DpxDugme;

// The planner's and the bulk window's month row: previous month, the month's title (bold,
// centred, baslikGenisligi wide), next month and "Bu ay" (disabled while this month is shown).
// Without a change callback all three are disabled. "Today" is the given one, else the clock's.
class DjPlanAySecici : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString ay;
        std::function<void(const QString &ay)> degisti{};
        int baslikGenisligi = 150;
        QString oncekiIpucu = QStringLiteral("Önceki ay");
        QString sonrakiIpucu = QStringLiteral("Sonraki ay");
        QDate bugun{};
    };
    explicit DjPlanAySecici(Ayar ayar, QWidget *ust = nullptr);

    void ayAyarla(const QString &ay);
    QString ay() const { return ayar_.ay; }
    DjPlanIkonDugme *onceki() const { return onceki_; }
    DjPlanIkonDugme *sonraki() const { return sonraki_; }
    DpxDugme *buAy() const { return buAy_; }
    QString baslik() const;

private:
    void ciz();
    void git(const QString &ay);

    Ayar ayar_;
    DjPlanIkonDugme *onceki_;
    QLabel *baslik_;
    DjPlanIkonDugme *sonraki_;
    DpxDugme *buAy_;
};

} // namespace tarvix
