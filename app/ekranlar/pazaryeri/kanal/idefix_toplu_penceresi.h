#pragma once

// The idefix bulk submission window in three steps: choose up to ten stock cards, prepare them
// together and complete brands and mandatory attributes, then send them one after another,
// stopping at the first whose outcome is open.

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class IdefixUrunDenetleyici;
class IdfTopluDenetleyici;
class Kapsayici;

// The changed flag through "Kapat" in the result step; none through "Vazgeç" or the close button.
QCoro::Task<std::optional<bool>> idfTopluPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                   IdefixUrunDenetleyici &urunler);

class IdfTopluGovdesi : public QWidget {
    Q_OBJECT
public:
    IdfTopluGovdesi(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, QWidget *ust = nullptr);
    ~IdfTopluGovdesi() override;
    IdfTopluDenetleyici &denetleyici() { return *d_; }
    // The primary button: prepare, send or close, by the step.
    void birincil();
    QString birincilEtiket() const;

Q_SIGNALS:
    void durumDegisti();

private:
    struct Parcalar;
    void ciz();
    void secimCiz();
    void onizlemeKur();
    void durumlariGuncelle();
    void sonucCiz();

    Kapsayici &oturum_;
    IdefixUrunDenetleyici &urunler_;
    IdfTopluDenetleyici *d_;
    std::unique_ptr<Parcalar> p_;
};

} // namespace tarvix
