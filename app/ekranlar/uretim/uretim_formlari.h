#pragma once

// The bodies of the two production forms in the kit's form window: the recipe editor and the new
// order. Each checks its input in a fixed order, sends the whole form in one write under its
// request id, and closes with true once the write is stored; an open outcome stays in the window
// with the same write offered again.
#include "app/ekranlar/uretim/uretim_pencereleri.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxFormPenceresi;
class DpxGirdi;
class DpxOnayKutusu;
template <class T> class DpxSecici;

// The draft a recipe save sends.
struct UrReceteTaslagi {
    struct Satir {
        QString birim;
        double fire = 0;
        qint64 kartId = 0;
        double miktar = 0;
        bool opsiyonel = false;
    };
    qint64 id = 0;
    qint64 kartId = 0;
    QString ad;
    QString notlar;
    double cikti = 0;
    QList<Satir> satirlar;

    // The request body: "id" only above 0, then the product, name, output, notes and lines.
    Json govde() const;
};

class UrEditorGovdesi : public QWidget {
    Q_OBJECT
public:
    // One component line of the editor.
    struct Satir {
        qint64 kartId = 0;
        QString kartAd;
        DpxGirdi *miktar = nullptr;
        DpxGirdi *birim = nullptr;
        DpxGirdi *fire = nullptr;
        DpxOnayKutusu *opsiyonel = nullptr;
        QWidget *kok = nullptr;
    };

    UrEditorGovdesi(Kapsayici &oturum, std::optional<UrReceteDetay> mevcut, QWidget *ust = nullptr);
    ~UrEditorGovdesi() override;

    void pencereyeKoy(DpxFormPenceresi *p);
    UrSorular sorular = UrSorular::varsayilan();

    // The save: the checks in order, then the write.
    QCoro::Task<> kaydet();
    // Picks: the product (a new recipe only) and a line's component.
    void urunSec(const UrKart &k);
    void urunDegistir();
    void satirEkle();
    void satirSil(int i);
    void bilesenSec(int i, const UrKart &k);

    const std::optional<UrKart> &urun() const { return urun_; }
    const QList<Satir> &satirlar() const { return satirlar_; }
    DpxGirdi *adAlani() const { return ad_; }
    DpxGirdi *ciktiAlani() const { return cikti_; }
    DpxGirdi *notAlani() const { return not_; }
    bool kirli() const;
    UrYazici *yazici() const { return yazici_; }

private:
    void urunAlaniniCiz();
    void bandiCiz();
    QString durum() const;

    Kapsayici &oturum_;
    std::optional<UrReceteDetay> mevcut_;
    std::optional<UrKart> urun_;
    QWidget *urunYeri_;
    DpxGirdi *ad_;
    DpxGirdi *cikti_;
    DpxGirdi *not_;
    QVBoxLayout *satirYeri_;
    QList<Satir> satirlar_;
    UrBelirsizBant *bant_;
    UrYazici *yazici_;
    DpxFormPenceresi *pencere_ = nullptr;
    QString ilk_;
};

class UrEmirOlusturGovdesi : public QWidget {
    Q_OBJECT
public:
    UrEmirOlusturGovdesi(Kapsayici &oturum, qint64 kartId, QString kartAd, QWidget *ust = nullptr);
    ~UrEmirOlusturGovdesi() override;

    void pencereyeKoy(DpxFormPenceresi *p);
    UrSorular sorular = UrSorular::varsayilan();

    QCoro::Task<> kaydet();
    void urunSec(const UrKart &k);
    void urunDegistir();
    // Products without an active recipe never appear among the suggestions.
    static QList<UrKart> aktifReceteliler(QList<UrKart> kartlar);

    const std::optional<UrKart> &urun() const { return urun_; }
    DpxGirdi *miktarAlani() const { return miktar_; }
    DpxGirdi *notAlani() const { return not_; }
    DpxSecici<int> *oncelikSecici() const { return oncelik_; }
    DpxSecici<qint64> *mamulDeposu() const { return mamulDepo_; }
    DpxSecici<qint64> *malzemeDeposu() const { return malzemeDepo_; }
    DpxOnayKutusu *altEmirKutusu() const { return altEmir_; }
    // The body "Oluştur" sends now.
    Json govde() const;
    bool kirli() const;
    UrYazici *yazici() const { return yazici_; }

private:
    void urunAlaniniCiz();
    void depolariYukle();
    void bandiCiz();

    Kapsayici &oturum_;
    bool sabitUrun_;
    std::optional<UrKart> urun_;
    QWidget *urunYeri_;
    DpxGirdi *miktar_;
    DpxGirdi *not_;
    DpxSecici<int> *oncelik_;
    DpxSecici<qint64> *mamulDepo_;
    DpxSecici<qint64> *malzemeDepo_;
    DpxOnayKutusu *altEmir_;
    int oncelikDegeri_ = 2;
    qint64 mamulDepoId_ = 0;
    qint64 malzemeDepoId_ = 0;
    UrBelirsizBant *bant_;
    UrYazici *yazici_;
    DpxFormPenceresi *pencere_ = nullptr;
};

} // namespace tarvix
