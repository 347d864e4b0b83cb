#pragma once

// The product window of menu management: four tabs (general and price, variants and options,
// stock and recipe, picture) over a KafeUrunFormu. It writes nothing: "Kaydet" runs the checks
// and closes with the draft; the only calls while it is open are the recipe read and the
// warehouse search of the stock tab.

#include "app/ekranlar/kafe/kafe_urun_formu.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class FormBekcisi;
class Kapsayici;
class KafeIstemci;
class KfDugme;
class KfYazi;
class TokensizIstemci;

// A warehouse product found for a stock link or a recipe line.
struct KafeDepoSonucu {
    qint64 id = 0;
    QString ad;
    QString birim;
    bool operator==(const KafeDepoSonucu &) const = default;
};
using KafeDepoAra = std::function<QCoro::Task<QList<KafeDepoSonucu>>(QString)>;

// The warehouse's product list, first page of 10 for the typed text, as (id, name, unit).
KafeDepoAra kafeDepoAraProvider(Kapsayici &oturum);
// The suggestion's text: the name, then " · " and the unit when there is one.
QString kafeDepoSatiri(const KafeDepoSonucu &sonuc);

class KafeUrunDuzenlePenceresi : public QWidget {
    Q_OBJECT
public:
    struct Ortam {
        KafeIstemci *istemci = nullptr; // the recipe read
        KafeDepoAra depoAra{};
        TokensizIstemci *gorseller = nullptr;
        // The session whose route a product written into holds (the leave guard); none: only
        // the window's own ways out ask.
        Kapsayici *oturum = nullptr;
    };

    KafeUrunDuzenlePenceresi(Ortam ortam, KafeMenu menu, std::optional<KafeUrun> urun, qint64 kategoriId,
                             QWidget *ust = nullptr);
    ~KafeUrunDuzenlePenceresi() override;

    const KafeUrunFormu &form() const { return form_; }
    KafeUrunSekmesi sekme() const { return sekme_; }
    const std::optional<QString> &hata() const { return hata_; }
    const std::optional<KafeUrunSekmesi> &hataSekmesi() const { return hataSekmesi_; }
    void sekmeSec(KafeUrunSekmesi sekme);
    void kaydet();
    // Something was written into the product since the window opened: closing it or leaving the
    // route asks first (the form frame's leave guard).
    bool kirli() const;
    FormBekcisi &bekci() const { return *bekci_; }
    // The window's close guard: true when it may close now; else the question is asked and the
    // window closes once the user agrees.
    bool kapatilabilir();
    // "Vazgeç" and the close button: closes when it may.
    void kapatmayiIste();
    // The recipe read, when the product exists, nothing is loaded and none runs.
    void receteYukle();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void sekmeleriKur();
    void altKur();
    void govdeKur(KafeUrunSekmesi sekme);
    QWidget *genel();
    QWidget *secenekler();
    QWidget *satirTablosu(bool opsiyon);
    QWidget *stokSekmesi();
    QWidget *receteTablosu();
    QWidget *gorselSekmesi();
    void stokTipiSec(KafeStokTipi tip);
    QCoro::Task<> receteOku(qint64 urunId);

    Ortam ortam_;
    KafeMenu menu_;
    KafeUrunFormu form_;
    KafeUrunTaslagi ilk_;
    FormBekcisi *bekci_ = nullptr;
    KafeUrunSekmesi sekme_ = KafeUrunSekmesi::genel;
    std::optional<QString> hata_;
    std::optional<KafeUrunSekmesi> hataSekmesi_;
    QVBoxLayout *sekmeDizisi_;
    QStackedWidget *govdeler_;
    QList<QScrollArea *> alanlar_;
    QVBoxLayout *altDizi_;
    QPointer<QLabel> fiyatOzeti_;
    QPointer<KfYazi> altBaslik_;
};

// Opens the window; the draft after "Kaydet", none after "Vazgeç", Esc or the close button.
QCoro::Task<std::optional<KafeUrunTaslagi>> kafeUrunDuzenleAc(QWidget *baglam,
                                                              KafeUrunDuzenlePenceresi::Ortam ortam,
                                                              KafeMenu menu, std::optional<KafeUrun> urun,
                                                              qint64 kategoriId);

} // namespace tarvix
