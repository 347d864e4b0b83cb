#pragma once

#include "app/ekranlar/teklif/liste/teklif_liste_denetleyici.h"
#include "app/ekranlar/teklif/liste/teklif_zincir_paneli.h"
#include "app/kit/dpx_liste_ekrani.h"

#include <QDate>
#include <QMargins>
#include <QPointer>
#include <QSet>

class QMenu;

namespace tarvix {

class DpxDugme;
class DpxListeKarti;
class DpxSekmeSeridi;
class Kapsayici;
class TklCariArama;
class TklTarihAlani;
template <class T> class DpxMiniSecim;
template <class Sorgu, class Sayfa> class ListeSuzgecleri;
template <class T> class DpxSecici;

// The quotes and contracts list ("/teklif/teklifler"): the module header, the type and status
// strip with the counts of the page, the filter bar, the table with its pager, the revision chain
// beside on demand. The arrows, Enter and Delete act on the rows while the list has the focus;
// F5 reloads and Ctrl+N starts a new quote.
class TeklifListeEkrani : public DpxListeEkrani, public TeklifListeSorulari {
    Q_OBJECT
public:
    TeklifListeEkrani(Kapsayici &oturum, TeklifSorgusu sorgu, QWidget *ust = nullptr);
    ~TeklifListeEkrani() override;

    TeklifListeDenetleyici *denetleyici() const { return denetleyici_; }
    DpxSekmeSeridi *durumSeridi() const { return durumlar_; }
    TeklifZincirPaneli *zincirPaneli() const { return zincir_; }
    // The row's action menu and status menu as they would open (tests read them).
    QMenu *eylemMenusu(int satir);
    QMenu *durumMenusu(int satir);

    // TeklifListeSorulari, with the kit's dialogs and the program's navigation.
    QCoro::Task<bool> onay(QString baslik, QString onayEtiketi, DpxOnayAyari ayar) override;
    QCoro::Task<std::optional<QString>> durumNotu(QString eski, QString yeni) override;
    QCoro::Task<std::optional<QString>> icNot(QString mevcut, QString baslik) override;
    QCoro::Task<> hata(QString baslik, QString metin) override;
    void bildirim(QString mesaj, QString alt) override;
    void git(QString rota) override;
    void web(QString yol) override;
    void baglanti(QString yol) override;
    void yeni() override;
    void pdf(const TeklifSatiri &satir) override;

protected:
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void basligiKur();
    void yenile();
    void seridiKur();
    void suzgecleriKur();
    void suzgecleriGoster();
    void satirlariGoster();
    void zeminleriGoster();
    void zinciriGoster();
    void seciliyiGoster();
    void zincirGenisligi();

    Kapsayici &oturum_;
    TeklifListeDenetleyici *denetleyici_;
    std::optional<bool> baslikOlusturur_;
    DpxMiniSecim<QString> *tur_ = nullptr;
    QWidget *copEtiketi_ = nullptr;
    DpxSekmeSeridi *durumlar_ = nullptr;
    ListeSuzgecleri<TeklifSorgusu, TeklifListe> *suzgec_ = nullptr;
    TklCariArama *cari_ = nullptr;
    QWidget *hazirlayanYeri_ = nullptr;
    DpxSecici<qint64> *hazirlayan_ = nullptr;
    TklTarihAlani *bas_ = nullptr;
    TklTarihAlani *bit_ = nullptr;
    DpxDugme *cop_ = nullptr;
    DpxListeKarti *kart_ = nullptr;
    QPointer<TeklifZincirPaneli> zincir_;
    qint64 zincirId_ = 0;
    QMargins kokKenari_;
    QList<QMenu *> acikMenuler_;
    // A row chosen by the pointer: it is where the pointer is, so the page does not scroll to it.
    bool fareIleSecim_ = false;

    // What the card and the rows on show were made from. A change that leaves them as they are
    // (a page on its way, the same answer again) makes nothing anew, so a page turn builds its
    // rows once and paints one frame; a new selection only tints the rows.
    struct KartDurumu {
        int hal = -1;
        QString metin, yenilemeHatasi, bos;
        int sayfa = 0, sayfaSayisi = 0;
        qint64 toplam = 0, bas = 0, bit = 0;
        std::optional<int> boyut;
        QString sayim;
        bool operator==(const KartDurumu &) const = default;
    };
    struct SatirDurumu {
        QList<TeklifSatiri> satirlar; // shared with the page: the same page has the same data
        TeklifIzinleri izinler;
        QSet<qint64> mesgul;
        QDate gun;
        bool ayni(const SatirDurumu &o) const {
            return satirlar.constData() == o.satirlar.constData() && satirlar.size() == o.satirlar.size() &&
                   izinler == o.izinler && mesgul == o.mesgul && gun == o.gun;
        }
    };
    std::optional<KartDurumu> kartDurumu_;
    std::optional<SatirDurumu> satirDurumu_;
    std::optional<int> boyananSecili_; // the row the tint was last given to
    QString sekmeImzasi_;              // the chips on show: keys, counts and colours
};

} // namespace tarvix
