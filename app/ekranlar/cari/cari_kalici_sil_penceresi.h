#pragma once

#include "app/ekranlar/cari/cari_secenek_veri.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class CariTazeleme;
class Kapsayici;

// Deletes an account for good: shows what still blocks it and offers the deletion only when
// nothing does. Completes with true exactly when the account was deleted; then every account
// view reloads.
QCoro::Task<bool> cariKaliciSil(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id);

// The window itself: closes with true after a deletion, false from "Vazgeç"/"Kapat". While a
// deletion runs it cannot be dismissed.
class CariKaliciSilPenceresi : public QWidget {
    Q_OBJECT
public:
    CariKaliciSilPenceresi(Kapsayici &kapsayici, QString ad, qint64 id, QWidget *ust = nullptr);

    bool siliniyor() const { return siliniyor_; }
    const std::optional<SilmeEngelleri> &engeller() const { return engeller_; }
    bool silinebilir() const;

    // The lines of the blocker box: the blockers, then the server's reasons not already among
    // them; one fallback line when there is none.
    static QStringList engelSatirlari(const SilmeEngelleri &e);

    QCoro::Task<> yukle();
    QCoro::Task<> sil();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void ciz();

    Kapsayici &kapsayici_;
    QPointer<CariTazeleme> tazeleme_;
    QString ad_;
    qint64 id_;
    std::optional<SilmeEngelleri> engeller_;
    std::exception_ptr yuklemeHatasi_;
    QString silHatasi_;
    bool siliniyor_ = false;
    QVBoxLayout *icerik_;
};

} // namespace tarvix
