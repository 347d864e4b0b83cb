#pragma once

// "Kategori & Marka" ("/eticaret/kategori-marka…"): the module header with the categories and
// brands tabs ("Merchant Center" on the web panel) and the tab's buttons; under it the failure
// and incomplete-answer bands and either the category tree (its Zelpa binding and each channel's
// category per row, painted on one table that scrolls sideways under 1100 px) or the brand list
// with logos. The logic is the controller's (KatalogDenetleyici); the screen draws it.

#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxGirdi;
class DpxTablo;
class KatalogDenetleyici;
class Kapsayici;
struct KtKategori;
struct KtMarka;

class KatalogEkrani : public QWidget {
    Q_OBJECT
public:
    KatalogEkrani(Kapsayici &oturum, QString sekme, QWidget *ust = nullptr);
    ~KatalogEkrani() override;

    KatalogDenetleyici *denetleyici() const { return d_; }
    DpxTablo *tablo() const { return tablo_; }
    bool markalarda() const { return markalar_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void kategorileriCiz();
    void markalariCiz();
    void bantlariCiz();
    void logoIste(const QString &adres);

    Kapsayici &oturum_;
    bool markalar_;
    KatalogDenetleyici *d_;
    DpxDugme *yeniDugmesi_;
    DpxDugme *yenileDugmesi_;
    QWidget *bekleme_;
    QWidget *hataKarti_;
    QWidget *bantlar_;
    QWidget *kart_;
    QWidget *bilgiBandi_;
    QWidget *adresBandi_ = nullptr;
    class QLabel *kartBasligi_;
    class QLabel *kartAltBasligi_;
    DpxGirdi *arama_;
    DpxDugme *tumunuAc_ = nullptr;
    DpxDugme *tumunuKapat_ = nullptr;
    DpxTablo *tablo_;
    DpxBos *bos_;
    int sutunDuzeni_ = -1;
    QString sonBantlar_;
    QString sonBilgi_;
    QHash<QString, QImage> logolar_;
    QSet<QString> bozukLogolar_;
    QSet<QString> istenenLogolar_;
    bool logoCizimiBekliyor_ = false;
};

} // namespace tarvix
