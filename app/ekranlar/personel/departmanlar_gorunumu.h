#pragma once

#include "app/ekranlar/personel/organizasyon_gorunumu.h"

#include "app/kit/dpx_secici.h"

#include <optional>

namespace tarvix {

template <class T> class DpxSecici;

// The company's departments: the add card (with the create right), the list with its manager and
// counts, one row edited in place, and a delete asked first and offered only when nothing hangs
// on the department (else the lock tells what does).
class DepartmanlarGorunumu : public OrgGorunumu {
    Q_OBJECT
public:
    explicit DepartmanlarGorunumu(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DepartmanlarGorunumu() override;

    void _duzenle(const Departman &departman);
    void _sil(const Departman &departman);

private:
    void ciz() override;
    void ekleAlanlariniKur(QVBoxLayout *d) override;
    void ekleAlanlariniBirak() override;
    PrYazim yazim(std::optional<qint64> id, const QString &ad) const override;
    void ekleTemizle() override;
    void listeyiCiz(const DepartmanListesi &liste, const PersonelIzinleri &izin);
    QList<DpxSecenek<qint64>> yoneticiSecenekleri() const;

    DepartmanListesiSaglayici::Izleme liste_;

    // the add card
    DpxSecici<qint64> *yeniYonetici_ = nullptr;
    std::optional<qint64> yeniYoneticiId_;

    // the row in edit mode
    std::optional<qint64> duzenYonetici_;
    std::optional<qint64> duzenIlkYonetici_;
};

} // namespace tarvix
