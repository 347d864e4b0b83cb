#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace tarvix {

class BelirsizBant;
class CariFormDenetleyici;
class CariFormGovdesi;
class Kapsayici;

// The account form of "/musteriler/yeni" (a new account of the type "tip") and
// "/musteriler/duzenle" (the account "id"): the form's page once its values are there, before
// that a frame (no right, loading, a failed load with "Tekrar dene"). A thin view over
// CariFormDenetleyici, which loads, guards leaving, looks taxpayers up and saves. Over the page
// stands the band of a new account's open create ("belirsizBandi"), which holds the form while it
// shows.
class CariFormEkrani : public QWidget {
    Q_OBJECT
public:
    // id above 0 edits that account; otherwise a new account of type tip.
    CariFormEkrani(Kapsayici &kapsayici, qint64 id, const QString &tip, QWidget *ust = nullptr);
    ~CariFormEkrani() override;

    CariFormDenetleyici &denetleyici() const { return *denetleyici_; }
    // The page, once the values are there and the right is held; null while a frame shows.
    CariFormGovdesi *govde() const { return govde_; }
    BelirsizBant *bant() const { return bant_; }

private:
    enum class Sayfa { yok, yetkiYok, cerceve, govde };

    void ciz();
    void durumuAktar();
    void degerleriAktar();
    void bandiCiz();
    void sayfaKoy(QWidget *sayfa, Sayfa tur);

    Kapsayici &kapsayici_;
    CariFormDenetleyici *denetleyici_;
    QVBoxLayout *dizi_;
    QWidget *bantYeri_ = nullptr;
    BelirsizBant *bant_ = nullptr;
    QPointer<QWidget> sayfa_;
    Sayfa sayfaTuru_ = Sayfa::yok;
    CariFormGovdesi *govde_ = nullptr;
    // What the frame shows, so that it is made anew only when that changes.
    std::optional<QString> cerceveHatasi_;
    QString cerceveAltBasligi_;
};

} // namespace tarvix
