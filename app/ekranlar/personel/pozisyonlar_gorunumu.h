#pragma once

#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/kit/dpx_secici.h"

#include <optional>

class QPlainTextEdit;

namespace tarvix {

class DpxAlan;
class DpxDugme;
class DpxGirdi;
class FormBekcisi;

// The company's positions, filtered by department (the route's to start with): the add card
// (with the create right), the list whose old rows stay under the progress line while another
// department's list loads, one row edited in place, and a delete asked first and offered only
// while no staff is on the position (else the lock tells why).
class PozisyonlarGorunumu : public PersonelIskelet {
    Q_OBJECT
public:
    PozisyonlarGorunumu(Kapsayici &oturum, qint64 departmanId, QWidget *ust = nullptr);
    ~PozisyonlarGorunumu() override;

    void _ekle();
    void _duzenle(const Pozisyon &pozisyon);
    void _duzenKaydet();
    void _sil(const Pozisyon &pozisyon);
    // The department filter (0: every department).
    void suzgecAyarla(qint64 departmanId);
    qint64 suzgec() const { return _suzgec; }

    std::optional<qint64> duzenlenen() const { return duzenlenen_; }
    FormBekcisi &bekci() const { return *bekci_; }

private:
    void ciz();
    void listeyiCiz(const PozisyonListesi &liste, const PersonelIzinleri &izin);
    QWidget *ekleKartiKur();
    QList<DpxSecenek<qint64>> departmanSecenekleri(const QString &hicbiri) const;
    QCoro::Task<> ekleGonder(QString ad, QString aciklama, std::optional<qint64> departman);
    QCoro::Task<> duzenGonder(qint64 id, QString ad, QString aciklama, std::optional<qint64> departman);
    QCoro::Task<> silGonder(Pozisyon pozisyon);

    Kapsayici &oturum_;
    qint64 _suzgec;
    PozisyonListesiSaglayici::Izleme liste_;
    PersonelSecenekSaglayici::Izleme secenek_;
    std::optional<PozisyonListesi> sonListe_;
    FormBekcisi *bekci_;

    QWidget *govde_;
    QWidget *duzen_ = nullptr;
    std::optional<bool> duzenOlustur_;
    QWidget *listeYeri_ = nullptr;

    DpxGirdi *yeniAd_ = nullptr;
    QPlainTextEdit *yeniAciklama_ = nullptr;
    DpxSecici<qint64> *yeniDepartman_ = nullptr;
    std::optional<qint64> yeniDepartmanId_;
    DpxAlan *yeniAdAlani_ = nullptr;
    DpxDugme *ekleDugmesi_ = nullptr;
    bool ekleniyor_ = false;

    std::optional<qint64> duzenlenen_;
    QString duzenAd_, duzenIlkAd_;
    QString duzenAciklama_, duzenIlkAciklama_;
    std::optional<qint64> duzenDepartman_, duzenIlkDepartman_;
    bool duzenKaydediliyor_ = false;
};

} // namespace tarvix
