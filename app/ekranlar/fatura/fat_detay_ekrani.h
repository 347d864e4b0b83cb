#pragma once

// The screen of "/faturalar/detay?id=N": one invoice with its header strip, notices and cards in
// a fixed order and the PDF panel at the right. From here the user opens, prints and saves the
// invoice's documents, opens it in the web panel, edits its note, links it to an account, posts
// an incoming one to stock and goes back to the list it came from. Keys: F5 reads it again, Esc
// goes back, Ctrl+P prints the PDF.

#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_gezinti.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class FatNotKarti;
class FatPdfAlani;
class FatStokIsleKarti;
class FatUstSerit;
class Kapsayici;

// The PDF panel's width for the screen's width: 440 from 1250, 380 from 1000, else 340.
int fatPdfPanelGenisligi(int genislik);
// The rights block of the detail: the invoice's own unless it sets none, then the options', and
// an empty one while the options are not known.
FatIzinler fatDetayIzinleri(const FatDetay &detay, const std::optional<FatSecenekler> &secenekler);
// Where leaving goes: the remembered route when it belongs to this invoice, else the list of the
// direction, else the module's home.
QString fatDetayDonusu(const std::optional<FatDonus::Deger> &donus, qint64 id,
                       const std::optional<QString> &yon);

class FatDetayEkrani : public QWidget {
    Q_OBJECT
public:
    FatDetayEkrani(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    ~FatDetayEkrani() override;

    qint64 id() const { return id_; }
    // The invoice shown (the last one read); none before the first read.
    const FatDetay *detay() const;
    bool pdfPaneliAcik() const { return panelAcik_; }
    bool pdfGorunur() const;
    int pdfGenisligi() const;
    // What stands in the column's place before an invoice is shown (the status or invalid card).
    QWidget *durumKarti() const { return durumKarti_; }
    FatUstSerit *ustSerit() const { return ustSerit_; }
    FatStokIsleKarti *stokKarti() const;
    FatNotKarti *notKarti() const;
    FatPdfAlani *pdfAlani() const { return pdfAlani_; }
    // The cards of the column by object name, in order.
    QStringList kartlar() const;
    const std::optional<FatBelge> &hatirlanan() const { return hatirlanan_; }

    // Gets the invoice's document in a format and opens ("ac"), prints ("yazdir") or saves it.
    QCoro::Task<> belgeIsle(QString format, QString yol);
    void geri(std::optional<QString> yon);
    void tazele();
    void paneliCevir();

protected:
    bool event(QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void sutunuKur(const FatDetay &d);
    void paneliKur(const FatDetay &d);

    struct Izleme;
    Kapsayici &oturum_;
    qint64 id_;
    std::unique_ptr<Izleme> izleme_;
    bool panelAcik_ = true;
    bool notMesgul_ = false;
    std::optional<FatBelge> hatirlanan_;
    QSet<QString> suren_;

    QHBoxLayout *dizi_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    std::exception_ptr gosterilenHata_;
    bool yukleniyorGosterildi_ = false;
    QWidget *sutun_ = nullptr;
    FatUstSerit *ustSerit_ = nullptr;
    QPointer<FatStokIsleKarti> stokKarti_;
    QPointer<FatNotKarti> notKarti_;
    QWidget *panel_ = nullptr;
    FatPdfAlani *pdfAlani_ = nullptr;
    QString pdfAnahtari_;
};

} // namespace tarvix
