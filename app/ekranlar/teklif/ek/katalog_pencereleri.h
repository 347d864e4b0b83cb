#pragma once

// The catalogue's windows: a product (name, code, barcode, category, brand, unit, order, price,
// currency, discount, VAT, description) and a brand or category (name, order and, for a category,
// its parent among the categories that are not its own descendants). Each checks its fields,
// hands its body to the opener's save and closes with the server's message, or stays open with
// the failure over the input. A number field shows, once left, the number it will send. A new row
// is a create on the uncertain-write flow instead (tanim_olusturma.h): while its outcome is open
// the window shows the band and holds the input.

#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"
#include "app/ekranlar/teklif/ek/tanim_olusturma.h"
#include "app/ekranlar/teklif/ek/tkl_katalog_ek.h"

class QPlainTextEdit;

namespace tarvix {

class DpxGirdi;

class TklUrunPenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    // olusturma: a new product's flow (kaydet then goes unused); none saves through kaydet.
    TklUrunPenceresi(SzSorular &sorular, std::optional<Json> satir, QList<Json> kategoriler,
                     QList<Json> markalar, Kaydet kaydet, TanimOlusturma olusturma = {},
                     QWidget *ust = nullptr);

    // The body a save sends; none when a number field cannot be read.
    std::optional<Json> govde() const;
    DpxGirdi *girdi(const char *anahtar) const;
    qint64 kategori() const { return kategori_; }
    qint64 marka() const { return marka_; }
    const QString &para() const { return para_; }
    void kategoriSec(qint64 id) { kategori_ = id; }
    void markaSec(qint64 id) { marka_ = id; }
    void paraSec(const QString &p) { para_ = p; }
    QPlainTextEdit *aciklama() const { return aciklama_; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    std::optional<Json> satir_;
    Kaydet kaydet_;
    QHash<QString, DpxGirdi *> girdiler_;
    qint64 kategori_ = 0, marka_ = 0;
    QString para_;
    QPlainTextEdit *aciklama_;
    std::optional<Json> ilk_;
};

class TklSinifPenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    // kategoriler: the category window's parents; none for a brand. olusturma: a new one's flow
    // (kaydet then goes unused); none saves through kaydet.
    TklSinifPenceresi(SzSorular &sorular, std::optional<Json> satir, QString isim, QString adEtiketi,
                      std::optional<QList<Json>> kategoriler, Kaydet kaydet, TanimOlusturma olusturma = {},
                      QWidget *ust = nullptr);

    static QString baslik(const QString &isim, bool yeni);
    std::optional<Json> govde() const;
    DpxGirdi *adGirdisi() const { return ad_; }
    DpxGirdi *siraGirdisi() const { return sira_; }
    const QList<katalog::Secenek> &ustler() const { return ustler_; }
    qint64 ust() const { return ust_; }
    void ustSec(qint64 id) { ust_ = id; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    std::optional<Json> satir_;
    QString isim_;
    bool kategori_;
    Kaydet kaydet_;
    DpxGirdi *ad_;
    DpxGirdi *sira_;
    QList<katalog::Secenek> ustler_;
    qint64 ust_ = 0;
    std::optional<Json> ilk_;
};

QCoro::Task<std::optional<QString>> tklUrunPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                       std::optional<Json> satir, QList<Json> kategoriler,
                                                       QList<Json> markalar, TklUrunPenceresi::Kaydet kaydet,
                                                       TanimOlusturma olusturma = {});
QCoro::Task<std::optional<QString>>
tklSinifPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular, std::optional<Json> satir, QString isim,
                    QString adEtiketi, std::optional<QList<Json>> kategoriler,
                    TklSinifPenceresi::Kaydet kaydet, TanimOlusturma olusturma = {});

} // namespace tarvix
