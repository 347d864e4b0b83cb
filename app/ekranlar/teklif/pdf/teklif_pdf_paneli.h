#pragma once

// The live preview beside a quote being edited: its PDF fetched when first shown and again once
// the document's changes have paused (gecikme after the last), one download at a time (a request
// meanwhile runs right after it), late answers dropped, and the last good PDF kept, with a strip
// saying so, when a new download fails.

#include <QByteArray>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class HttpIptal;
class Kapsayici;
class TklSimgeDugme;

class TeklifPdfPaneli : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        qint64 belgeId = 0;
        int surum = 0;
        QString dosyaAdi{};
        std::chrono::milliseconds gecikme{1200};
        std::function<void()> kapat{};
    };

    TeklifPdfPaneli(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);
    ~TeklifPdfPaneli() override;

    // The host's new inputs: another document cancels the running download; another version of
    // the same one waits for the pause.
    void ayarla(qint64 belgeId, int surum, const QString &dosyaAdi);
    // Now, without the pause (the refresh button, the retry).
    void getir();

    const QByteArray &bayt() const { return bayt_; }
    const QString &parmakIzi() const { return parmakIzi_; }
    std::exception_ptr hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    int gosterilenSurum() const { return gosterilenSurum_; }
    int istekSayisi() const { return istek_; }
    // The pause's timer, for tests.
    QTimer *zamanlayici() { return &zamanlayici_; }

protected:
    void showEvent(QShowEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void planla();
    void goster();

    Kapsayici &oturum_;
    Ayar ayar_;
    QTimer zamanlayici_;
    int istek_ = 0;
    QByteArray bayt_;
    QString parmakIzi_;
    std::exception_ptr hata_;
    bool yukleniyor_ = false;
    int gosterilenSurum_ = -1;
    bool yeniden_ = false;
    bool ilkKare_ = false;
    std::shared_ptr<HttpIptal> iptal_;
    QWidget *mesgul_;
    TklSimgeDugme *yenile_;
    QVBoxLayout *govde_;
    QWidget *icerik_ = nullptr;
    QString icerikImzasi_;
    QLabel *serit_;
};

} // namespace tarvix
