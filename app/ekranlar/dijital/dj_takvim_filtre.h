#pragma once

#include <QDate>
#include <QObject>
#include <QString>

namespace tarvix {

class Kapsayici;

// The content calendar's filter the agency screens share: the month ("2025-03"), the client's
// customer account (0: every client) and the post state (empty: every state).
struct TakvimFiltre {
    QString ay;
    qint64 cariId = 0;
    QString durum;

    bool operator==(const TakvimFiltre &) const = default;
};

// The month of a day as the filter holds it: four-digit year, "-", two-digit month.
QString busAy(const QDate &gun = QDate::currentDate());

// The session's filter: it starts at this month, every client and every state, and keeps its
// last value while the calendar is left and opened again. The overview, the client window and
// the calendar set it before they open the calendar.
class TakvimFiltreNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit TakvimFiltreNotifier(Kapsayici &oturum);
    explicit TakvimFiltreNotifier(const QDate &bugun);

    const TakvimFiltre &filtre() const { return filtre_; }
    // A text that is no "yyyy-MM" month changes nothing.
    void setAy(const QString &ay);
    void setCari(qint64 cariId);
    void setDurum(const QString &durum);
    // The month moved by adim months, across years.
    void kaydirAy(int adim);
    // Month, client and state at once, so what watches the filter reads one month: a month
    // that is no "yyyy-MM" keeps the current one.
    void setFiltre(TakvimFiltre f);

Q_SIGNALS:
    void degisti();

private:
    void ayarla(TakvimFiltre f);

    TakvimFiltre filtre_;
};

TakvimFiltreNotifier &dijitalTakvimFiltreProvider(Kapsayici &oturum);

} // namespace tarvix
