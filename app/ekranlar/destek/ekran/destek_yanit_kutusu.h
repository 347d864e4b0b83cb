#pragma once

// The reply box of a ticket: the text, the attached files with the refusals of the last round,
// the picker and the drop, and the send. A reply whose answer was lost may already be stored: the
// box keeps the text and files, reloads the conversation, and asks before the next send, which
// goes under the same request id while the input is unchanged (the repository keeps it).

#include "app/ekranlar/destek/ek/destek_ek_secimi.h"
#include "app/kit/dpx_form_durumu.h"

#include <QFrame>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;

namespace tarvix {

template <class T, class E> class YazmaAkisi;
class DestekHata;
class DestekSerit;
class DpxDugme;
class Kapsayici;
class SarmaliDuzen;

class _YanitKutusu : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMetinSiniri = 6000;

    _YanitKutusu(Kapsayici &oturum, qint64 talepId, QWidget *ust = nullptr);
    ~_YanitKutusu() override;

    QPlainTextEdit *alan() const { return alan_; }
    const QList<DestekEkAdayi> &ekler() const { return ekler_; }
    const QList<DestekEkReddi> &retler() const { return retler_; }
    bool gonderiliyor() const { return durum_->mesgul(); }
    bool belirsiz() const { return belirsiz_; }
    QString mesajSatiri() const;
    // Text or files are waiting to be sent: leaving asks first.
    bool kirli() const;

    // The files picked or dropped, read and merged as the rules say.
    void dosyalariEkle(const QList<DestekSecilenDosya> &dosyalar);
    QCoro::Task<> gonder();
    // "Durumu sorgula": the ticket read back settles an uncertain reply when it is there.
    QCoro::Task<> durumuSor();
    // Another question in place of the kit's confirmation before a second send (tests).
    void soruAyarla(std::function<QCoro::Task<bool>()> soru) { soru_ = std::move(soru); }

Q_SIGNALS:
    void kirliDegisti();

protected:
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void mesajAyarla(const QString &metin);
    void ekleriCiz();
    void durumuCiz();
    void sec();

    Kapsayici &oturum_;
    qint64 talepId_;
    // The editor's state (its busy save), the box's own.
    DpxFormDurumu *durum_;
    QPlainTextEdit *alan_;
    QWidget *ekAlani_;
    SarmaliDuzen *ekDuzeni_;
    QFrame *retKutusu_;
    QLabel *retMetni_;
    DestekSerit *mesaj_;
    DpxDugme *dosyaEkle_;
    DpxDugme *gonder_;
    DpxDugme *sorgula_;
    // The reply on the shared write flow: its pending record on disk before it goes, its id kept
    // for the same text and files, never sent again by itself.
    std::unique_ptr<YazmaAkisi<bool, DestekHata>> akis_;
    QList<DestekEkAdayi> ekler_;
    QList<DestekEkReddi> retler_;
    bool belirsiz_ = false;
    bool surukleniyor_ = false;
    std::function<QCoro::Task<bool>()> soru_;
};

} // namespace tarvix
