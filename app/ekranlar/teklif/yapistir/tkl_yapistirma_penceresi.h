#pragma once

// The paste window: what the parser made of a pasted block (the lines to add, the skipped rows
// with their reasons, the field of each column and the number notation), with the user's three
// corrections. It writes nothing; confirming hands the drafts to the grid's bulk add.

#include "app/ekranlar/teklif/tkl_taslak.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_durumu.h"

#include <QFrame>
#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QScrollArea;
class QTableView;

namespace tarvix {

class DpxDugme;
class DpxOnayKutusu;
template <class T> class DpxMiniSecim;
template <class T> class DpxSecici;
class TklOnizlemeModeli;

class TklYapistirmaPenceresi : public QFrame {
    Q_OBJECT
public:
    TklYapistirmaPenceresi(QString metin, QString varsayilanPara, QWidget *ust = nullptr);
    ~TklYapistirmaPenceresi() override;

    TklYapistirmaDurumu &durum() { return durum_; }
    // After a correction made on durum() directly (the tests do).
    void yenile();
    QTableView *onizleme() const { return onizleme_; }
    QSize sizeHint() const override;
    // The reading changed since the window opened (the header row, the notation, a column's
    // field): the user's work a close would drop.
    bool degisti() const;

Q_SIGNALS:
    void onaylandi();
    void vazgecildi();

private:
    TklYapistirmaDurumu durum_;
    bool ilkBaslikVar_ = false;
    bool ilkIngilizce_ = false;
    TklEslesme ilkEslesme_;
    QLabel *baslik_ = nullptr;
    QLabel *aciklama_ = nullptr;
    DpxOnayKutusu *baslikKutusu_ = nullptr;
    QWidget *ondalikSatiri_ = nullptr;
    DpxMiniSecim<TklOndalik> *ondalik_ = nullptr;
    QScrollArea *serit_ = nullptr;
    QList<QLabel *> sutunEtiketleri_;
    QList<DpxSecici<TklYapistirmaAlani> *> sutunSecicileri_;
    TklOnizlemeModeli *model_ = nullptr;
    QTableView *onizleme_ = nullptr;
    QLabel *atlanan_ = nullptr;
    QWidget *atlananKutusu_ = nullptr;
    DpxDugme *ekle_ = nullptr;
};

// Opens the window over baglam; the drafts when confirmed, none when cancelled or dismissed.
QCoro::Task<std::optional<QList<KalemTaslagi>>> tklYapistirmaPenceresi(QWidget *baglam, QString metin,
                                                                       QString varsayilanPara);

} // namespace tarvix
