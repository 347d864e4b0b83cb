#pragma once

// What shows a quote PDF: the program draws no PDF pages, so the one viewer is a card with the
// page count and size and a button that opens the bytes in the computer's PDF application. The
// session gives the viewer (teklifPdfGoruntuleyiciProvider), so another can take its place.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QLabel;

namespace tarvix {

class Kapsayici;

class TeklifPdfGoruntuleyici {
public:
    virtual ~TeklifPdfGoruntuleyici() = default;
    // The element for the bytes under the name (a file name, "#" and the fingerprint after it).
    virtual QWidget *olustur(const QByteArray &bayt, const QString &ad, QWidget *ust) const = 0;
};

class HariciPdfGoruntuleyici final : public TeklifPdfGoruntuleyici {
public:
    QWidget *olustur(const QByteArray &bayt, const QString &ad, QWidget *ust) const override;
};

// The card: "PDF hazır — N sayfa · K KB", the note that the computer's application opens it, and
// "Görüntüleyicide aç". The page count is made once for a name and a length.
class HariciPdfKarti : public QWidget {
    Q_OBJECT
public:
    HariciPdfKarti(QByteArray bayt, QString ad, QWidget *ust = nullptr);

    void ayarla(QByteArray bayt, QString ad);
    int sayfaSayisi();
    QString ozet();
    static QString ozetMetni(qsizetype bayt, int sayfa);
    void ac();

private:
    QByteArray bayt_;
    QString ad_;
    int sayfa_ = -1;
    QLabel *ozet_;
};

// The session's viewer; the external one unless a test or another platform put one in.
class TeklifPdfGoruntuleyiciSecimi {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeklifPdfGoruntuleyiciSecimi(Kapsayici &)
        : goruntuleyici(std::make_shared<HariciPdfGoruntuleyici>()) {}
    std::shared_ptr<const TeklifPdfGoruntuleyici> goruntuleyici;
};

const TeklifPdfGoruntuleyici &teklifPdfGoruntuleyiciProvider(Kapsayici &oturum);

// The PDF box that other screens open (the list's "PDF"): it loads the bytes once, shows the
// viewer's element, or the failure with "Tekrar dene". It ends when the box closes; a late load
// changes nothing.
// altSatir, when given, stands under the title (a note and a button of the opener's); taken over.
QCoro::Task<> tklPdfPenceresi(QWidget *baglam, Kapsayici &oturum, QString dosyaAdi, QString baslik,
                              std::function<QCoro::Task<QByteArray>()> yukle, QWidget *altSatir = nullptr);
// The box's width for a window's width.
int tklPdfPenceresiGenisligi(int pencereGenisligi);

} // namespace tarvix
