#pragma once

// The PDF of one invoice inside a panel: loaded through the document service, automatically
// after a short delay or when the user asks, failures shown in place with their ways out, and
// the loaded document handed to the viewer. The viewer here has no rendering of its own: a card
// with the size and page count opens the file in this computer's PDF application.

#include "app/ekranlar/fatura/fat_belge_deposu.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QVBoxLayout;

namespace tarvix {

class HttpIptal;
class Kapsayici;

// The page objects among the first 4,000,000 bytes, read one character a byte: matches of
// "/Type /Page" not followed by "s" or a word character (the page tree's nodes are "/Pages").
// Pages only inside compressed object streams count 0.
int fatPdfSayfaSayisi(const QByteArray &baytlar);

// How a loaded PDF is shown.
class FatPdfGoruntuleyici {
public:
    virtual ~FatPdfGoruntuleyici() = default;
    virtual QWidget *olustur(Kapsayici &oturum, qint64 id, const QByteArray &baytlar, const QString &yol,
                             QWidget *ust) const = 0;
};

// The only viewer: the card that opens the file outside.
class FatHariciPdfGoruntuleyici final : public FatPdfGoruntuleyici {
public:
    explicit FatHariciPdfGoruntuleyici(Kapsayici &) {}
    FatHariciPdfGoruntuleyici() = default;
    QWidget *olustur(Kapsayici &oturum, qint64 id, const QByteArray &baytlar, const QString &yol,
                     QWidget *ust) const override;
};

const FatPdfGoruntuleyici &fatPdfGoruntuleyiciProvider(Kapsayici &kapsayici);

// The card of a loaded PDF: "PDF hazır — N sayfa · K KB", the note and "Görüntüleyicide aç".
class FatHariciPdfKarti : public QWidget {
    Q_OBJECT
public:
    FatHariciPdfKarti(Kapsayici &oturum, qint64 id, QByteArray baytlar, QString yol, QWidget *ust = nullptr);
    QString ozet() const;
    // Opens the file, writing a fresh copy first when the one at the path has gone.
    void ac();

private:
    Kapsayici &oturum_;
    qint64 id_;
    QByteArray baytlar_;
    QString yol_;
    int sayfa_;
};

class FatPdfAlani : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        qint64 id = 0;
        QString faturaNo{};
        QString anahtar{};
        bool otomatikYukle = false;
        bool belgeVar = false;
        std::chrono::milliseconds gecikme{300};
        std::function<void(const FatBelge &)> yuklendi{};
    };
    enum class Gorunum { belge, yukleniyor, hata, belgeYok, getirilebilir };

    FatPdfAlani(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);
    ~FatPdfAlani() override;

    // Another invoice or key: the running load and a pending one end, the area starts anew.
    void girdileriAyarla(qint64 id, const QString &anahtar, const QString &faturaNo, bool otomatikYukle,
                         bool belgeVar);
    // Loads now ("Belgeyi getir", "Tekrar dene").
    void getir();
    // A PDF of this invoice fetched elsewhere (printing, opening) is the area's too: it shows it
    // instead of offering to fetch it again. Another invoice's, or another format, is passed over.
    void belgeVer(const FatBelge &belge);

    Gorunum gorunum() const;
    const std::optional<FatBelge> &belge() const { return belge_; }
    bool bekliyor() const;

private:
    void planla();
    void iptalEt();
    void ciz();
    QWidget *hataGorunumu(QWidget *ust);
    static void yukle(QPointer<FatPdfAlani> alan, int nesil, std::shared_ptr<HttpIptal> iptal);
    void alternatifIndir(const QString &format);

    Kapsayici &oturum_;
    Ayar ayar_;
    QTimer *zamanlayici_;
    std::shared_ptr<HttpIptal> iptal_;
    std::optional<FatBelge> belge_;
    std::exception_ptr hata_;
    bool yukleniyor_ = false;
    int nesil_ = 0;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
};

} // namespace tarvix
