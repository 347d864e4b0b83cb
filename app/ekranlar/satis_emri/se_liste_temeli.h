#pragma once

#include "app/ekranlar/satis_emri/se_parcalar.h"
#include "app/ekranlar/satis_emri/se_veri.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class DpxListeKarti;
class DpxTablo;
class Kapsayici;
class SatisEmriIstemci;
class SeListeDenetleyici;

// What the preparation list and the sales queue share, on the kit's list frame over the paged
// list of the chosen tab (SeListeDenetleyici): the page under its header, one card with the tab
// chips, the thin line while a read runs and then the failure, the empty state or the table. A
// read that a newer one overtook is dropped; the last answer stays on show while the next one
// comes, and after a failed read with the failure over it.
class SeListeTemeli : public DpxListeEkrani {
    Q_OBJECT
public:
    ~SeListeTemeli() override;

    const QString &sekme() const;
    const std::optional<SatisEmriListesi> &liste() const;
    // The failure's text as shown (in place of the list, or over the list still shown); empty
    // when none.
    QString hata() const;
    bool yukleniyor() const;
    SeSekmeler *sekmeler() const { return sekmeler_; }
    // Null unless the table is on show.
    DpxTablo *tablo() const;
    SeListeDenetleyici &denetleyici() const { return *denetleyici_; }

    // Reads the chosen tab again (a chip, "Tekrar dene", F5).
    void yukle();
    void sekmeSec(const QString &anahtar);

protected:
    struct Sekme {
        QString anahtar, baslik;
        QStringList durumlar; // counted
    };
    SeListeTemeli(Kapsayici &kapsayici, QString sekme, QList<Sekme> sekmeler, QWidget *ust);
    // The header goes to the top of the page; the first read starts.
    void kur(QWidget *baslik);

    virtual QCoro::Task<SatisEmriListesi> oku(SatisEmriIstemci &istemci, QString sekme) = 0;
    virtual QString bosMetni() const = 0;
    virtual qreal tabloGenisligi() const = 0;
    virtual QList<DpxSutun> sutunlar() const = 0;
    virtual DpxSatir satir(const SatisEmri &emir) const = 0;
    // The columns for a page whose cells were measured to need olculen, column by column
    // (dpxSutunIhtiyaclari); by default the columns as they are.
    virtual QList<DpxSutun> olculenSutunlar(const QList<qreal> &olculen) const;

    // Draws the card's content again from the state.
    void ciz();

    Kapsayici &kapsayici_;

private:
    QList<SeSekmeler::Sekme> sekmeListesi() const;

    QString ilkSekme_;
    QList<Sekme> tanim_;
    SeListeDenetleyici *denetleyici_ = nullptr;
    DpxListeKarti *kart_ = nullptr;
    SeSekmeler *sekmeler_ = nullptr;
    QList<qreal> olculenler_; // what the drawn page's cells need, column by column
};

} // namespace tarvix
