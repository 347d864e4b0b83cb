#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QProcess;

namespace tarvix::test {

// The stand-in server program run as a child process for end-to-end tests. It is started with
// "--port 0" (plus extra arguments) and announces its address in one line on stdout; the
// process is killed when this object goes. The child inherits the environment of the moment it
// starts (so a GeciciVeriKlasoru made before applies to it too). Its stderr passes through.
class DemoSunucuSureci : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kProgramAdi = "tarvix-demo-sunucu";

    // An empty program means the build's tarvix-demo-sunucu.
    explicit DemoSunucuSureci(QString program = {}, QObject *ust = nullptr);
    ~DemoSunucuSureci() override;

    // Starts the program and waits up to ms for its address. False, with hata() telling why,
    // when the program is missing, ends early or does not announce itself in time.
    bool baslat(const QStringList &ekArgumanlar = {}, int ms = 10000);
    void durdur();
    bool calisiyor() const;
    QString hata() const { return hata_; }
    QString program() const { return program_; }
    qint64 pid() const;

    QUrl adres() const { return adres_; } // http://127.0.0.1:<port>
    QUrl apiAdresi() const;               // adres + "/api/mobile"

private:
    void ciktiOku();

    QString program_;
    std::unique_ptr<QProcess> surec_;
    QByteArray tampon_;
    QByteArray ilkCikti_; // for the message when the address never comes
    QUrl adres_;
    QString hata_;
};

} // namespace tarvix::test
