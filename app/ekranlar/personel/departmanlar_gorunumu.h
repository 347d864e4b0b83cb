#pragma once

#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"

#include "app/kit/dpx_secici.h"

#include <QPointer>

#include <optional>

class QLabel;

namespace tarvix {

class DpxAlan;
class DpxDugme;
class DpxGirdi;
class FormBekcisi;
template <class T> class DpxSecici;

// The company's departments: the add card (with the create right), the list with its manager and
// counts, one row edited in place, and a delete asked first and offered only when nothing hangs
// on the department (else the lock tells what does).
class DepartmanlarGorunumu : public PersonelIskelet {
    Q_OBJECT
public:
    explicit DepartmanlarGorunumu(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DepartmanlarGorunumu() override;

    void _ekle();
    void _duzenle(const Departman &departman);
    void _duzenKaydet();
    void _sil(const Departman &departman);

    std::optional<qint64> duzenlenen() const { return duzenlenen_; }
    FormBekcisi &bekci() const { return *bekci_; }

private:
    void ciz();
    void listeyiCiz(const DepartmanListesi &liste, const PersonelIzinleri &izin);
    QWidget *ekleKartiKur();
    QList<DpxSecenek<qint64>> yoneticiSecenekleri() const;
    QCoro::Task<> ekleGonder(QString ad, std::optional<qint64> yonetici);
    QCoro::Task<> duzenGonder(qint64 id, QString ad, std::optional<qint64> yonetici);
    QCoro::Task<> silGonder(Departman departman);

    Kapsayici &oturum_;
    DepartmanListesiSaglayici::Izleme liste_;
    PersonelSecenekSaglayici::Izleme secenek_;
    FormBekcisi *bekci_;

    QWidget *govde_;
    QWidget *duzen_ = nullptr;
    std::optional<bool> duzenOlustur_;
    QWidget *listeYeri_ = nullptr;

    // the add card
    DpxGirdi *yeniAd_ = nullptr;
    DpxSecici<qint64> *yeniYonetici_ = nullptr;
    std::optional<qint64> yeniYoneticiId_;
    DpxAlan *yeniAdAlani_ = nullptr;
    DpxDugme *ekleDugmesi_ = nullptr;
    bool ekleniyor_ = false;

    // the row in edit mode
    std::optional<qint64> duzenlenen_;
    QString duzenAd_;
    QString duzenIlkAd_;
    std::optional<qint64> duzenYonetici_;
    std::optional<qint64> duzenIlkYonetici_;
    bool duzenKaydediliyor_ = false;
};

} // namespace tarvix
