#pragma once

// The screen of "/faturalar/gelen" and "/faturalar/giden": the module header, the limited band of
// an older server, the filter bar, the toolbar, the table card with its count line, notes and
// totals, and the preview panel beside it. A thin widget over FatListeDenetleyici; document
// actions (Ctrl+P, the preview's buttons) run here, where the dialogs are.

#include "app/ekranlar/fatura/fat_liste_denetleyici.h"
#include "app/ekranlar/fatura/fat_sutunlar.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace tarvix {

class DpxBaglanti;
class DpxDahaYukle;
class DpxDonenSimge;
class DpxDugme;
class FatAracCubugu;
class FatFiltreCubugu;
class FatListeTablosu;
class FatModulBaslik;
class FatNot;
class FatOnizlemePaneli;
class FatSinirliBandi;
class SatirMesgulleri;

// The per-currency totals under the table: one text per currency ("TRY · 12 fatura  Toplam …"),
// wide or narrow, and the excluded count at the right.
struct FatDipToplam {
    QStringList paralar; // rich text, the total in bold
    QStringList ipuclari;
    QString haric;
};
FatDipToplam fatDipToplam(const FatToplamlar &toplamlar, bool genis);
// "Yükleniyor…", or "<total> kayıt" with "  · <n> yüklendi" while fewer rows are loaded.
QString fatSayacMetni(bool yuklendi, qint64 toplam, qint64 yuklenen);

class FatListeEkrani : public QWidget {
    Q_OBJECT
public:
    FatListeEkrani(Kapsayici &oturum, FatListeSorgusu sorgu, QWidget *ust = nullptr);
    ~FatListeEkrani() override;

    // Below this height the module header keeps only its tabs (the table gets the room).
    static constexpr int kSikiBaslikYuksekligi = 680;

    FatListeDenetleyici &denetleyici() const { return *d_; }
    FatListeTablosu *tablo() const { return tablo_; }
    FatFiltreCubugu *filtre() const { return filtre_; }
    FatOnizlemePaneli *onizleme() const { return onizleme_; }
    FatAracCubugu *aracCubugu() const { return arac_; }
    QWidget *durumKarti() const { return durumKarti_; }
    QString sayacMetni() const;
    const QStringList &gorunur() const { return gorunur_; }

    // Opens the column chooser ("Sütunlar").
    void sutunlar();
    // A row's action (the row menu's keys); ends when its dialog or flow has ended.
    QCoro::Task<> eylem(FatSatir satir, QString anahtar);
    // The toolbar's actions.
    QCoro::Task<> csv(bool tumu);
    QCoro::Task<> seciliIndir(QString format);
    QCoro::Task<> donemZip();
    QCoro::Task<> topluSil();
    // How the CSV export's page reads wait before a retry (tests hand their own).
    void beklemeAyarla(FatBekleme bekle);
    // Gets the row's document in a format and opens ("ac"), prints ("yazdir") or saves it.
    QCoro::Task<> belgeIsle(FatSatir satir, QString format, QString yol);
    // The document requests running now ("<id>:<format>:<way>"): a repeated one waits for none.
    const QSet<QString> &suren() const { return suren_; }
    // The rows whose write runs (a row's delete): a second press of one sends nothing.
    SatirMesgulleri *mesguller() const { return mesguller_; }

protected:
    bool event(QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    void ciz();
    void onizlemeyiCiz();
    void dipCiz();
    QList<FatSutun> gorunurSutunlar() const;

    Kapsayici &oturum_;
    FatListeDenetleyici *d_;
    QStringList gorunur_;
    QSet<QString> suren_;
    SatirMesgulleri *mesguller_;

    FatModulBaslik *baslik_ = nullptr;
    QVBoxLayout *govde_ = nullptr;
    QWidget *icerik_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    std::exception_ptr gosterilenHata_;
    FatSinirliBandi *bant_ = nullptr;
    FatFiltreCubugu *filtre_ = nullptr;
    FatAracCubugu *arac_ = nullptr;
    FatBekleme bekle_ = fatTekrarBekle;
    QLabel *sayac_ = nullptr;
    QLabel *secimMetni_ = nullptr;
    DpxBaglanti *secimiKaldir_ = nullptr;
    DpxDonenSimge *donen_ = nullptr;
    FatNot *tazelemeNotu_ = nullptr;
    DpxDahaYukle *daha_ = nullptr;
    QStackedLayout *tabloYigini_ = nullptr;
    QWidget *ilkYukleme_ = nullptr;
    QWidget *bosAlan_ = nullptr;
    QWidget *bos_ = nullptr;
    FatListeTablosu *tablo_ = nullptr;
    QWidget *dip_ = nullptr;
    QWidget *dipParalar_ = nullptr;
    QLabel *dipHaric_ = nullptr;
    bool dipGenis_ = false;
    std::optional<FatToplamlar> dipGosterilen_;
    std::optional<FatListeSorgusu> bosSorgu_;
    QWidget *onizlemeYeri_ = nullptr;
    FatOnizlemePaneli *onizleme_ = nullptr;
};

} // namespace tarvix
