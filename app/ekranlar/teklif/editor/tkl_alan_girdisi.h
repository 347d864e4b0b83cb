#pragma once

// One header text field of a quote, written to the server on its own when the user leaves it (or
// presses Enter in a one-line field, or the retry button, or picks a preset); no typing timer. A
// write whose outcome is unknown keeps the typed text and offers "Kaydedildiği doğrulanamadı —
// tekrar gönder" (it may be stored: never "not saved"); a
// refused one puts the server's value back; the server's value reaches the field only while the
// user is not editing it and nothing of theirs is unsaved.

#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/tkl_belge.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvix {

class DpxDonenSimge;
class TklSimgeDugme;
template <class T> class DpxSecici;

class TklAlanGirdisi : public QWidget {
    Q_OBJECT
public:
    using Yaz = std::function<QCoro::Task<TklKayit>(QString anahtar, QString metin)>;
    using Sunucu = std::function<QString(const QString &anahtar)>;

    struct Ayar {
        QString etiket{};
        QString anahtar{};
        TeklifBelge belge{};
        bool saltOkunur = false;
        bool cokSatirli = false;
        Yaz yaz{};
        Sunucu sunucu{};
        QList<TeklifSecenek> hazirlar{};
    };

    explicit TklAlanGirdisi(Ayar ayar, QWidget *ust = nullptr);

    // The panel's new document for this field (merge): the server's value goes in only when it
    // changed there and the user has nothing of their own in the field.
    void belgeAyarla(const TeklifBelge &belge, bool saltOkunur);

    QString metinHam() const;
    void metinKoy(const QString &metin);
    // The text written: trailing blanks gone (a multi-line field keeps its leading ones), and the
    // leading ones too in a one-line field.
    QString _metin() const;
    QString _sunucu() const;
    QCoro::Task<> _kaydet();
    void _hazirSec(qint64 id);

    bool kaydediliyor() const { return kaydediliyor_; }
    bool basarisiz() const { return basarisiz_; }
    bool tekrarIstendi() const { return tekrar_; }
    bool saltOkunur() const { return ayar_.saltOkunur; }
    bool odakta() const;
    QWidget *girdi() const;
    TklSimgeDugme *tekrarDugmesi() const { return tekrarDugme_; }
    QLabel *hataSatiri() const { return hataSatiri_; }
    DpxSecici<qint64> *hazirSecici() const { return hazirSecici_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void goster();
    void baslat();

    Ayar ayar_;
    QLineEdit *tekSatir_ = nullptr;
    QPlainTextEdit *cokSatir_ = nullptr;
    DpxDonenSimge *donen_ = nullptr;
    TklSimgeDugme *tekrarDugme_ = nullptr;
    QLabel *hataSatiri_ = nullptr;
    DpxSecici<qint64> *hazirSecici_ = nullptr;
    bool kaydediliyor_ = false;
    bool tekrar_ = false;
    bool basarisiz_ = false;
};

} // namespace tarvix
