#pragma once

#include "app/ekranlar/personel/organizasyon_gorunumu.h"
#include "app/kit/dpx_secici.h"

#include <optional>

class QPlainTextEdit;

namespace tarvix {

// The company's positions, filtered by department (the route's to start with): the add card
// (with the create right), the list whose old rows stay under the progress line while another
// department's list loads, one row edited in place, and a delete asked first and offered only
// while no staff is on the position (else the lock tells why).
class PozisyonlarGorunumu : public OrgGorunumu {
    Q_OBJECT
public:
    PozisyonlarGorunumu(Kapsayici &oturum, qint64 departmanId, QWidget *ust = nullptr);
    ~PozisyonlarGorunumu() override;

    void _duzenle(const Pozisyon &pozisyon);
    void _sil(const Pozisyon &pozisyon);
    // The department filter (0: every department).
    void suzgecAyarla(qint64 departmanId);
    qint64 suzgec() const { return _suzgec; }

private:
    void ciz() override;
    void ekleAlanlariniKur(QVBoxLayout *d) override;
    void ekleAlanlariniBirak() override;
    PrYazim yazim(std::optional<qint64> id, const QString &ad) const override;
    void ekleTemizle() override;
    void listeyiCiz(const PozisyonListesi &liste, const PersonelIzinleri &izin);
    QList<DpxSecenek<qint64>> departmanSecenekleri(const QString &hicbiri) const;

    qint64 _suzgec;
    PozisyonListesiSaglayici::Izleme liste_;
    std::optional<PozisyonListesi> sonListe_;

    QPlainTextEdit *yeniAciklama_ = nullptr;
    DpxSecici<qint64> *yeniDepartman_ = nullptr;
    std::optional<qint64> yeniDepartmanId_;

    QString duzenAciklama_, duzenIlkAciklama_;
    std::optional<qint64> duzenDepartman_, duzenIlkDepartman_;
};

} // namespace tarvix
