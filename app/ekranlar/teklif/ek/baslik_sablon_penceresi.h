#pragma once

// The header-template window of the definitions screen (not the document-template window): name,
// band and background colours with their palettes, the two logos and the watermark picked per
// slot, the header text, the page margins and the default mark. It saves itself as a multipart
// form with the 180 s send limit. A new template is a create on the uncertain-write flow
// (tanim_olusturma.h): while its outcome is open the window shows the band and holds the input,
// the same input goes again under the same request id, and the template list is read back before
// anything else goes; an edit keeps its request id while the input is the one whose answer was
// lost. Also the stored logo, fetched without the session's token, and the colour field.

#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"
#include "app/ekranlar/teklif/ek/tanim_olusturma.h"
#include "app/ekranlar/teklif/ek/tkl_baslik_sablonu.h"

#include <QLabel>

class QPlainTextEdit;

namespace tarvix {

class DpxGirdi;
class DpxGorselAlani;
class DpxOnayKutusu;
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

// The session's flow of a new header template ("tanim:baslik:yeni"), read back from the template
// list: the newest template whose name, colours, text and margins are the body's. A body taken up
// from the pending file goes again without its pictures, which a restart does not keep.
TanimOlusturma tklBaslikSablonuOlusturmasi(Kapsayici &oturum);

namespace tanim {
// What the flow holds of a new template's form: its text fields as the server stores them and
// the fingerprint of the whole form, pictures included; and the form again from it, without
// pictures.
Json baslikGovdesi(const BaslikFormu &form);
BaslikFormu govdedenBaslik(const Json &govde);
} // namespace tanim

class TklBaslikSablonPenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    // olusturma: a new template's flow; none for an edit.
    TklBaslikSablonPenceresi(Kapsayici &oturum, std::optional<Json> kayit, TanimOlusturma olusturma = {},
                             QWidget *ust = nullptr);

    tanim::BaslikFormu form() const;
    QString uyari() const;
    bool belirsizOldu() const { return belirsizGoruldu() || TanimOlusturmaGovdesi::belirsizOldu(); }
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
    // A new template's send on its flow: the image areas off meanwhile, the refused images shown.
    static QCoro::Task<Json> olusturmaGonderIc(QPointer<TklBaslikSablonPenceresi> ben, TeklifIstemci *istemci,
                                               tanim::BaslikFormu form, QString kimlik);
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
