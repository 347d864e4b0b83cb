// paketleme_sha256_bench [file]: the SHA-256 of a part (a fresh 512 MiB file when none is given),
// three runs each of the queue's checksum and of `openssl dgst -sha256`, the best of each, and
// their ratio; the queue's must reach at least 0.8 of the command's speed.
#include "app/core/kripto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    QTemporaryDir gecici;
    QString yol = argc > 1 ? QString::fromLocal8Bit(argv[1]) : gecici.filePath(QStringLiteral("parca.mp4"));
    if (argc <= 1) {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        QByteArray blok(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < blok.size(); ++i)
            blok[i] = char(i * 2654435761u >> 24);
        for (int i = 0; i < 512; ++i) {
            blok[0] = char(i);
            f.write(blok);
        }
    }
    qint64 bizim = -1, openssl = -1;
    QString ozet, beklenen;
    for (int tur = 0; tur < 3; ++tur) {
        QElapsedTimer t;
        t.start();
        ozet = tarvix::kripto::sha256Dosyasi(yol);
        const qint64 ms = t.elapsed();
        bizim = bizim < 0 ? ms : std::min(bizim, ms);
        QProcess p;
        t.restart();
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-r"), yol});
        p.waitForFinished(-1);
        const qint64 oms = t.elapsed();
        openssl = openssl < 0 ? oms : std::min(openssl, oms);
        beklenen = QString::fromLatin1(p.readAllStandardOutput()).section(u' ', 0, 0);
    }
    const double oran = bizim > 0 ? double(openssl) / double(bizim) : 0;
    std::printf("sha256: %lld ms, openssl dgst: %lld ms, hız oranı %.2f (en az 0.80), özet %s\n",
                static_cast<long long>(bizim), static_cast<long long>(openssl), oran,
                ozet == beklenen ? "aynı" : "FARKLI");
    return ozet == beklenen && oran >= 0.8 ? 0 : 1;
}
