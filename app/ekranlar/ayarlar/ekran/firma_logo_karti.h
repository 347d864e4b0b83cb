#pragma once

#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class HttpClient;

// The company form's logo card: the preview and, when the company may be edited, a drop box (a
// picked or dropped file), an address the server downloads, and removing the saved logo. Nothing
// is sent from here: the card holds the choice the save sends (a file's bytes and name, the remove
// flag, the address) and tells every change of it (degisti), after which the form counts as dirty.
class FirmaLogoKarti : public QWidget {
    Q_OBJECT
public:
    // The dialog that picks a file: its path, or empty when cancelled.
    using DosyaSecici = std::function<QString(QWidget *ust, const QStringList &uzantilar)>;

    FirmaLogoKarti(HttpClient *client, QWidget *ust = nullptr);

    // The company's view (its saved logo and the logo rule); the choice is dropped.
    void gorunumAyarla(const AyFirmaGorunumu &gorunum, bool duzenlenebilir);
    // Whether the controls take input (an editable view while no save runs).
    void etkinAyarla(bool etkin);
    void hataAyarla(const std::optional<QString> &hata);
    void dosyaSeciciAyarla(DosyaSecici secici) { secici_ = std::move(secici); }

    // The choice is dropped (a view was applied); tells nobody.
    void secimiBirak();
    // A file, picked or dropped: checked by the logo rule and read; a finding is shown in a dialog
    // and changes nothing. False then.
    bool dosyaAl(const QString &yol);
    void dosyaSec();
    void secimiTemizle();
    void kaldir();
    void geriAl();

    bool bekleyenVar() const;
    const std::optional<QByteArray> &dosya() const { return dosya_; }
    const QString &dosyaAdi() const { return dosyaAdi_; }
    bool kaldirilacak() const { return kaldir_; }
    QString adres() const;
    DpxGirdi *adresGirdisi() const { return adres_; }
    // What the preview shows: "resim", or its placeholder's text.
    QString onizlemeDurumu() const { return onizlemeDurumu_; }

Q_SIGNALS:
    void degisti();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;

private:
    void kur();
    void ciz();
    void onizlemeyiCiz();
    void uzaktanYukle(const QString &adres);
    // The saved logo's bytes as read (empty: not read).
    void uzakResimGeldi(const QByteArray &bayt);
    QString onbellekAdresi() const;
    void secimUygula(const std::function<void()> &degisiklik);

    QPointer<HttpClient> client_;
    AyFirmaGorunumu gorunum_;
    bool duzenlenebilir_ = false;
    bool etkin_ = false;
    std::optional<QByteArray> dosya_;
    QString dosyaAdi_;
    bool kaldir_ = false;
    QString sonAdres_;
    std::optional<QString> hata_;
    QByteArray uzakResim_;
    QPixmap uzakOnizleme_;
    QByteArray dosyaOnizlemeKaynagi_;
    QPixmap dosyaOnizleme_;
    QString uzakAdres_;
    bool uzakHata_ = false;
    QString onizlemeDurumu_;
    DosyaSecici secici_;

    QLabel *onizleme_ = nullptr;
    QWidget *kontroller_ = nullptr;
    QLabel *bilgi_ = nullptr;
    QLabel *kutuMetni_ = nullptr;
    DpxDugme *temizle_ = nullptr;
    DpxDugme *sec_ = nullptr;
    DpxGirdi *adres_ = nullptr;
    DpxDugme *kaldirDugmesi_ = nullptr;
    QWidget *serit_ = nullptr;
    DpxDugme *geriAl_ = nullptr;
    QLabel *ipucu_ = nullptr;
    QLabel *hataSatiri_ = nullptr;
};

} // namespace tarvix
