#pragma once

#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbaz_denetleyici.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class Kapsayici;
class TklCariArama;
template <class T> class DpxSecici;

// The new-quote wizard: the customer (searched), its contact and branch as cards, the document
// type, title and internal note, the company's defaults, and "Oluştur ve düzenle". A created quote
// is reported with its toast; Esc and "Vazgeç" report leaving. Ctrl+Enter creates.
class TeklifSihirbazi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        qint64 cariId = 0;
        std::function<void(const TeklifYeniBelge &)> olusturuldu{};
        std::function<void()> vazgecildi{};
    };

    TeklifSihirbazi(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);
    ~TeklifSihirbazi() override;

    TeklifSihirbazDenetleyici *denetleyici() const { return denetleyici_; }
    DpxDugme *olusturDugmesi() const { return olustur_; }
    TklCariArama *cariArama() const { return arama_; }
    QCoro::Task<> olustur();
    // Anything typed or chosen since it opened (a customer or its search, the title, the note):
    // what leaving would drop.
    bool kirli() const;

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void yenile();
    QWidget *kartlar();

    Kapsayici &oturum_;
    Ayar ayar_;
    TeklifSihirbazDenetleyici *denetleyici_;
    TklCariArama *arama_;
    QScrollArea *kaydirma_;
    QWidget *kartYeri_;
    QVBoxLayout *kartDizisi_;
    QWidget *kartIcerik_ = nullptr;
    DpxSecici<QString> *tur_;
    DpxGirdi *baslik_;
    DpxGirdi *icNot_;
    QWidget *varsayilanYeri_;
    QVBoxLayout *varsayilanDizisi_;
    QWidget *hataYeri_;
    QVBoxLayout *hataDizisi_;
    DpxDugme *kapat_;
    DpxDugme *vazgec_;
    DpxDugme *olustur_;
    QString kartImzasi_;
};

// The wizard as a box over the list: after it closes (also when cancelled) the quote reads are
// refreshed, and a created quote opens in the editor. Opened with the leave guard (formKutusuAc):
// while it holds input, Esc, × and "Vazgeç" ask first; Ctrl+S creates as its button does; nothing
// closes it while the create runs.
QCoro::Task<> tklSihirbazAc(QWidget *baglam, Kapsayici &oturum);

// The full page of "/teklif/yeni?cari_id=": the module header and the wizard in a card.
class TeklifYeniEkrani : public QWidget {
    Q_OBJECT
public:
    TeklifYeniEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust = nullptr);
    TeklifSihirbazi *sihirbaz() const { return sihirbaz_; }

private:
    TeklifSihirbazi *sihirbaz_;
};

} // namespace tarvix
