#pragma once

// The account picker the cheques and the expenses share: a search field (the caller's search, two
// characters, 280 ms) while no account is chosen, else the account's box with a remove button.

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

template <class T> class DpxOtomatik;

// One account a picker found: id, display name, type label's code and balance.
struct CsCariAday {
    qint64 id = 0;
    QString ad;
    QString tip;
    double bakiye = 0;
    bool operator==(const CsCariAday &) const = default;
};

// The account picker: a search field while no account is chosen, else the account's box with a
// remove button (none while locked). It reports every choice and removal and keeps none itself.
class CsCariSecici : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(qint64 id, const QString &ad)>;
    using Ara = std::function<QCoro::Task<QList<CsCariAday>>(QString)>;
    CsCariSecici(Ara ara, qint64 id, QString ad, Degisti degisti, bool kilitli, QString ipucu,
                 QWidget *ust = nullptr);
    void ayarla(qint64 id, const QString &ad, bool kilitli);
    DpxOtomatik<CsCariAday> *arama() const { return arama_; }

private:
    void kur();

    Ara ara_;
    qint64 id_;
    QString ad_;
    Degisti degisti_;
    bool kilitli_;
    QString ipucu_;
    DpxOtomatik<CsCariAday> *arama_ = nullptr;
    QWidget *kutu_ = nullptr;
};

} // namespace tarvix
