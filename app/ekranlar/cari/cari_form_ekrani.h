#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace tarvix {

class CariFormDenetleyici;
class Kapsayici;

// The account form of "/musteriler/yeni" (a new account of the type "tip") and
// "/musteriler/duzenle" (the account "id"): a thin view over CariFormDenetleyici, which loads,
// guards, looks taxpayers up and saves. Ctrl+S saves wherever the focus is inside the form.
class CariFormEkrani : public QWidget {
    Q_OBJECT
public:
    // id above 0 edits that account; otherwise a new account of type tip.
    CariFormEkrani(Kapsayici &kapsayici, qint64 id, const QString &tip, QWidget *ust = nullptr);
    ~CariFormEkrani() override;

    CariFormDenetleyici &denetleyici() const { return *denetleyici_; }

private:
    void ciz();
    void degerleriGoster();

    CariFormDenetleyici *denetleyici_;
    QLabel *baslik_;
    QLabel *durum_;
    QLineEdit *kisaIsim_;
    QLabel *kirli_;
};

} // namespace tarvix
