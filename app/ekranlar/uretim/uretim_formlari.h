#pragma once

// The bodies of the two production forms in the kit's form window: the recipe editor and the new
// order. Each checks its input in a fixed order, sends the whole form in one write under its
// request id, and closes with true once the write is stored; an open outcome stays in the window
// with the same write offered again.
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_otomatik.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxFormDurumu;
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

// What the two forms share: their one write (its writer, the open outcome's band at the top with
// the same write again or letting it go, the send with the window busy and its outcome), the
// product field (a search until a product is picked, then its name with "Değiştir" unless the
// product is fixed) and the window they stand in.
class UrFormGovdesi : public QWidget {
    Q_OBJECT
public:
    ~UrFormGovdesi() override;

    void pencereyeKoy(DpxFormPenceresi *p);
    UrSorular sorular = UrSorular::varsayilan();

    // The save: the checks in order, then the write.
    virtual QCoro::Task<> kaydet() = 0;
    virtual bool kirli() const = 0;
    virtual void urunSec(const UrKart &k);
    void urunDegistir();

    const std::optional<UrKart> &urun() const { return urun_; }
    UrYazici *yazici() const { return yazici_; }
    // A save runs (with what its read-back needs being read), or the writer sends or reads back.
    bool mesgul() const;

protected:
    // How the product field is captioned, searches, shows a result and the picked product.
    struct UrunAlani {
        QString etiket;
        std::function<QCoro::Task<QList<UrKart>>(QString)> ara;
        std::function<DpxAcSatiri(const UrKart &)> satir;
        std::function<QString(const UrKart &)> secili;
    };

    // bilinmiyor: the band's text for an open write an earlier window or run left; belirsiz: for
    // one of this window, in the form's own words (what it writes, where it was looked for).
    UrFormGovdesi(Kapsayici &oturum, const UrYazici::Ayar &ayar, QString bilinmiyor, QString belirsiz,
                  QWidget *ust);
    void urunAlaniKur(UrunAlani alan);
    void urunAlaniniCiz();
    // The write of the checked form: the toast and the window closed with true once stored; an
    // open outcome stays on the band; a refusal, or an earlier write still open, in the error box.
    QCoro::Task<> gonder(Json govde, QString basari, DpxBildirimAyari ayar, QString hataBasligi);
    // Before a new body goes: what its read-back must tell the new record apart by (the list's
    // newest record then), kept with the write.
    std::function<QCoro::Task<Json>()> oncesi_;

    Kapsayici &oturum_;
    QVBoxLayout *duzen_;
    std::optional<UrKart> urun_;
    bool urunSabit_ = false;

private:
    void bandiCiz();
    // A write found stored (its resend answered, or the read-back before letting it go): the
    // toast and the window closes with true.
    void kaydedildi();

    QString bilinmiyor_;
    QString belirsiz_;
    QString basari_;
    DpxBildirimAyari basariAyari_;
    UrunAlani urunAlani_;
    QWidget *urunYeri_ = nullptr;
    UrYazici *yazici_;
    UrBelirsizBant *bant_;
    DpxFormPenceresi *pencere_ = nullptr;
    // The save's: busy from the press until the writer has answered (the window follows it).
    DpxFormDurumu *durum_ = nullptr;
};

class UrEditorGovdesi : public UrFormGovdesi {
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

    QCoro::Task<> kaydet() override;
    // Picks: the product (a new recipe only; its name, while the name is empty) and a line's
    // component.
    void urunSec(const UrKart &k) override;
    void satirEkle();
    void satirSil(int i);
    void bilesenSec(int i, const UrKart &k);

    const QList<Satir> &satirlar() const { return satirlar_; }
    DpxGirdi *adAlani() const { return ad_; }
    DpxGirdi *ciktiAlani() const { return cikti_; }
    DpxGirdi *notAlani() const { return not_; }
    bool kirli() const override;

private:
    QString durum() const;

    std::optional<UrReceteDetay> mevcut_;
    DpxGirdi *ad_;
    DpxGirdi *cikti_;
    DpxGirdi *not_;
    QVBoxLayout *satirYeri_;
    QList<Satir> satirlar_;
    QString ilk_;
};

class UrEmirOlusturGovdesi : public UrFormGovdesi {
    Q_OBJECT
public:
    UrEmirOlusturGovdesi(Kapsayici &oturum, qint64 kartId, QString kartAd, QWidget *ust = nullptr);
    ~UrEmirOlusturGovdesi() override;

    QCoro::Task<> kaydet() override;
    // Products without an active recipe never appear among the suggestions.
    static QList<UrKart> aktifReceteliler(QList<UrKart> kartlar);

    DpxGirdi *miktarAlani() const { return miktar_; }
    DpxGirdi *notAlani() const { return not_; }
    DpxSecici<int> *oncelikSecici() const { return oncelik_; }
    DpxSecici<qint64> *mamulDeposu() const { return mamulDepo_; }
    DpxSecici<qint64> *malzemeDeposu() const { return malzemeDepo_; }
    DpxOnayKutusu *altEmirKutusu() const { return altEmir_; }
    // The body "Oluştur" sends now.
    Json govde() const;
    bool kirli() const override;

private:
    void depolariYukle();

    DpxGirdi *miktar_;
    DpxGirdi *not_;
    DpxSecici<int> *oncelik_;
    DpxSecici<qint64> *mamulDepo_;
    DpxSecici<qint64> *malzemeDepo_;
    DpxOnayKutusu *altEmir_;
    int oncelikDegeri_ = 2;
    qint64 mamulDepoId_ = 0;
    qint64 malzemeDepoId_ = 0;
};

} // namespace tarvix
