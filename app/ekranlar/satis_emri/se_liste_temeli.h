#pragma once

#include "app/ekranlar/satis_emri/se_parcalar.h"
#include "app/ekranlar/satis_emri/se_veri.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DpxTablo;
class Kapsayici;
class SatisEmriIstemci;

// What the preparation list and the sales queue share: the page under its header, one card with
// the tab chips, the thin line while a read runs and then exactly one of the error box, the empty
// state or the table. A read that a newer one overtook is dropped; the last answer stays on show
// while the next one comes.
class SeListeTemeli : public QWidget {
    Q_OBJECT
public:
    const QString &sekme() const { return sekme_; }
    const std::optional<SatisEmriListesi> &liste() const { return liste_; }
    const QString &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    SeSekmeler *sekmeler() const { return sekmeler_; }
    // Null unless the table is on show.
    DpxTablo *tablo() const { return tablo_; }

    // Reads the chosen tab again (a chip, "Yeniden dene", F5).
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

    // Draws the card's content again from the state.
    void ciz();

    Kapsayici &kapsayici_;

private:
    QCoro::Task<> okuVeGoster(int nesil);
    QList<SeSekmeler::Sekme> sekmeListesi() const;

    QString sekme_;
    QList<Sekme> tanim_;
    std::optional<SatisEmriListesi> liste_;
    QString hata_;
    bool yukleniyor_ = true;
    int nesil_ = 0;
    QProgressBar *ilerleme_ = nullptr;
    SeSekmeler *sekmeler_ = nullptr;
    QWidget *icerikYeri_ = nullptr;
    QWidget *icerik_ = nullptr;
    DpxTablo *tablo_ = nullptr;
};

} // namespace tarvix
