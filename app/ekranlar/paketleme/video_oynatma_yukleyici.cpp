#include "app/ekranlar/paketleme/video_oynatma.h"

#include "platform/yan_kutuphane.h"

#include <QDebug>

#include <stdexcept>

namespace tarvix {

namespace {

using Olustur = VideoOynatmaTesisi *(*)();

class KutuphanesizOynatma : public VideoOynatma {
public:
    explicit KutuphanesizOynatma(QString neden) : neden_(std::move(neden)) {}
    QCoro::Task<> hazirla() override {
        // The co_return below makes this a coroutine, so the exception is kept in the task and
        // surfaces at the caller's co_await, not at the call.
        throw std::runtime_error(neden_.toStdString());
        co_return;
    }
    void oynat() override {}
    void duraklat() override {}
    void konumaGit(qint64) override {}
    void hizAyarla(double) override {}
    OynatmaDegeri deger() const override { return {}; }
    void dinle(std::function<void()>) override {}
    QWidget *gorunum(QWidget *) override { return nullptr; }

private:
    QString neden_;
};

class KutuphanesizTesis : public VideoOynatmaTesisi {
public:
    explicit KutuphanesizTesis(QString neden) : neden_(std::move(neden)) {}
    std::unique_ptr<VideoOynatma> olustur(const QUrl &) override {
        return std::make_unique<KutuphanesizOynatma>(neden_);
    }

private:
    QString neden_;
};

} // namespace

std::shared_ptr<VideoOynatmaTesisi> platformVideoOynatmaTesisi() {
    QString hata;
    const QString yol = yanKutuphaneYolu(reinterpret_cast<const void *>(&platformVideoOynatmaTesisi),
                                         QStringLiteral("video_oynatici.so"));
    std::shared_ptr<VideoOynatmaTesisi> t;
    if (const auto olustur =
            reinterpret_cast<Olustur>(yanKutuphaneSembolu(yol, "tarvix_video_oynatma_tesisi_olustur", &hata)))
        t = std::shared_ptr<VideoOynatmaTesisi>(olustur());
    else {
        // The detailed reason goes to the log; playbacks carry only the short text.
        qWarning().noquote() << QStringLiteral("[paketleme] video kitaplığı yüklenemedi: ") + hata;
        t = std::make_shared<KutuphanesizTesis>(QStringLiteral("video kitaplığı yüklenemedi"));
    }
    return t;
}

} // namespace tarvix
