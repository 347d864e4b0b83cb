#pragma once

// The window in which the pending lines of an incoming invoice are posted to stock: a decision
// per line (a card, a new card, outside stock or skipped), the card's choice with the server's
// suggestions and a search, the multiplier between the invoice's unit and the stock unit, the
// warehouse and the cost choice, then one posting. A thin view over FsIsleDenetleyici.

#include "app/ekranlar/fatura/fs_isle_denetleyici.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class DpxFormPenceresi;
class DpxSeciciTaban;
class FatNot;
class Kapsayici;

// The choice of a "kart" line: the chosen card with "Değiştir", or the suggestions' chips and the
// card search.
class FsKartSecimi : public QWidget {
    Q_OBJECT
public:
    FsKartSecimi(Kapsayici &oturum, FsIsleDenetleyici &d, FsKalem kalem, QWidget *ust = nullptr);
    // The chips offered (the "kart" suggestions with a card), in order.
    const QList<FsOneri> &cipler() const { return cipler_; }
    QWidget *arama() const { return arama_; }

private:
    QList<FsOneri> cipler_;
    QWidget *arama_ = nullptr;
};

// One pending line: its title and figures, the decision, and for a card or a new card the choice
// and the multiplier with the quantity that goes in.
class FsKalemSatiri : public QWidget {
    Q_OBJECT
public:
    FsKalemSatiri(Kapsayici &oturum, FsIsleDenetleyici &d, FsKalem kalem, QWidget *ust = nullptr);

    const FsKalem &kalem() const { return kalem_; }
    DpxGirdi *carpan() const { return carpan_; }
    DpxSeciciTaban *secici() const { return secici_; }
    FsKartSecimi *kartSecimi() const { return kartSecimi_; }
    QString girecek() const;
    // Builds the decision's parts again when the decision or its card changed.
    void yenile();

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void kur();

    Kapsayici &oturum_;
    FsIsleDenetleyici &d_;
    FsKalem kalem_;
    std::optional<FsKarar> cizilen_;
    QVBoxLayout *dizi_ = nullptr;
    DpxSeciciTaban *secici_ = nullptr;
    QWidget *ikinci_ = nullptr;
    DpxGirdi *carpan_ = nullptr;
    FsKartSecimi *kartSecimi_ = nullptr;
    QLabel *girecek_ = nullptr;
};

// The window's body.
class FsIslePenceresi : public QWidget {
    Q_OBJECT
public:
    FsIslePenceresi(Kapsayici &oturum, FsHazirlik hazirlik, QWidget *ust = nullptr);

    FsIsleDenetleyici &denetleyici() const { return *d_; }
    FsKalemSatiri *satir(qint64 kalemId) const { return satirlar_.value(kalemId); }
    FatNot *hataNotu() const { return hataNotu_; }
    // The editor window it sits in: the posting saves on its editor state, and it asks before a
    // decision made here goes unposted.
    void cerceveAyarla(DpxFormPenceresi *cerceve);
    // A decision, multiplier, search, the warehouse or the cost choice differs from the one the
    // window opened with.
    bool kirli() const;

    // "Stoğa işle": the checks, the question, the posting; closes with true once it went.
    QCoro::Task<> kaydet();

private:
    void ciz();
    // The open posting's choices (fatBelirsizSor).
    QCoro::Task<> belirsizSor();
    void bitti(const FsIsleDenetleyici::Sonuc &s);

    Kapsayici &oturum_;
    FsIsleDenetleyici *d_;
    QHash<qint64, FsKalemSatiri *> satirlar_;
    FatNot *hataNotu_;
    QPointer<DpxFormPenceresi> cerceve_;
    QList<FsKarar> ilkKararlar_;
    qint64 ilkDepo_ = 0;
    bool ilkMaliyet_ = false;
    bool soruyor_ = false;
};

// Opens the window over baglam's window: true when the posting went (or was confirmed after its
// answer was lost), false when it was closed otherwise.
QCoro::Task<bool> fatStokIslePenceresi(QWidget *baglam, Kapsayici &oturum, FsHazirlik hazirlik);

} // namespace tarvix
