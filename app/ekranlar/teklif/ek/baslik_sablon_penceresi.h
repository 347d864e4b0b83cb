#pragma once

// The header-template window of the definitions screen (not the document-template window): name,
// band and background colours with their palettes, the two logos and the watermark picked per
// slot, the header text, the page margins and the default mark. It saves itself as a multipart
// form with the 180 s send limit; a new template keeps its request id while the input is the one
// whose answer was lost, so saving again makes it once. Also the stored logo, fetched without the
// session's token, and the colour field.

#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/ek/tkl_baslik_sablonu.h"

#include <QLabel>

class QPlainTextEdit;

namespace tarvix {

class DpxGorselAlani;
class Kapsayici;
class TeklifIstemci;

// A stored image: djMutlakUrl against the API's address, http(s) only, through the tokenless
// client; fitted into the height and at most 130 px wide; the grey image icon when it cannot be
// had.
class TklSablonLogo : public QLabel {
    Q_OBJECT
public:
    TklSablonLogo(Kapsayici &oturum, const QString &adres, int yukseklik, QWidget *ust = nullptr);
    bool yuklendi() const { return !pixmap().isNull(); }
    bool yok() const { return yok_; }

private:
    void simge();
    bool yok_ = false;
};

// The colour input: a swatch that follows the text (empty for no colour), the monospace field and
// the eleven-colour palette.
class TklRenkAlani : public QWidget {
    Q_OBJECT
public:
    TklRenkAlani(const QString &ad, const QString &metin, QWidget *ust = nullptr);
    DpxGirdi *girdi() const { return girdi_; }
    QString metin() const;
    void paletSec(int i);
    QColor ornekRengi() const;

private:
    DpxGirdi *girdi_;
    QWidget *ornek_;
};

class TklBaslikSablonPenceresi : public SzPencereGovdesi {
    Q_OBJECT
public:
    TklBaslikSablonPenceresi(Kapsayici &oturum, std::optional<Json> kayit, QWidget *ust = nullptr);

    tanim::BaslikFormu form() const;
    QString uyari() const;
    bool belirsizOldu() const { return belirsizGoruldu(); }
    // Set when a save's outcome stays open (the opener then reads its list again).
    void belirsizBayragiAyarla(std::shared_ptr<bool> bayrak) { belirsizBayragi_ = std::move(bayrak); }
    // What the image area of a slot reports (the window's own checks; a toast for refusals).
    void gorselKoy(int slot, const YuklenecekGorseller &gorseller);
    const YuklenecekGorseller &secilen(int slot) const { return secilen_[slot]; }
    DpxGirdi *adGirdisi() const { return ad_; }
    TklRenkAlani *renkAlani(int i) const { return renkler_[i]; }
    DpxGirdi *kenarGirdisi(int i) const { return kenarlar_[i]; }
    QPlainTextEdit *aciklama() const { return aciklama_; }
    DpxOnayKutusu *varsayilanKutusu() const { return varsayilan_; }
    DpxGorselAlani *gorselAlani(int slot) const { return alanlar_[slot]; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    static QCoro::Task<QVariant> gonderIc(QPointer<TklBaslikSablonPenceresi> ben, TeklifIstemci *istemci,
                                          tanim::BaslikFormu form, QString kimlik);

    Kapsayici &oturum_;
    std::optional<Json> kayit_;
    DpxGirdi *ad_;
    TklRenkAlani *renkler_[2];
    DpxGorselAlani *alanlar_[3];
    YuklenecekGorseller secilen_[3];
    QPlainTextEdit *aciklama_;
    DpxGirdi *kenarlar_[4];
    DpxOnayKutusu *varsayilan_;
    QLabel *uyari_;
    QByteArray ilkIz_;
    // The request id of the last save whose outcome stayed open, and the input it carried.
    QString kimlik_;
    QByteArray kimlikIzi_;
    std::shared_ptr<bool> belirsizBayragi_;
};

// The window over baglam: the server's message once saved (with the refused images shown), none
// when closed without saving; *belirsiz tells an open outcome was seen.
QCoro::Task<std::optional<QString>> tklBaslikSablonPenceresiAc(QPointer<QWidget> baglam, Kapsayici *oturum,
                                                               std::optional<Json> kayit,
                                                               std::shared_ptr<bool> belirsiz);

} // namespace tarvix
