#pragma once

// The camera capture facility as the packing station needs it. The program's driver lives in
// kamera_surucusu.so (Qt Multimedia), loaded on first use; tests and the stand-in record with a
// driver that encodes made frames. A failure is thrown as std::runtime_error with a UTF-8 text,
// a type both sides of the side library agree on.

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

// The capture facility's resolution presets; each quality names one of the first four.
enum class CozunurlukAyari { orta, yuksek, cokYuksek, ultraYuksek, azami };

// The lines of a preset; 0 for azami, the largest the camera offers.
inline int ayarSatirlari(CozunurlukAyari a) {
    switch (a) {
    case CozunurlukAyari::orta:
        return 480;
    case CozunurlukAyari::yuksek:
        return 720;
    case CozunurlukAyari::cokYuksek:
        return 1080;
    case CozunurlukAyari::ultraYuksek:
        return 2160;
    case CozunurlukAyari::azami:
        break;
    }
    return 0;
}

struct KameraAyarlari {
    CozunurlukAyari ayar = CozunurlukAyari::yuksek;
    qint64 bitHizi = 2000000;
};

struct KameraAcilisi {
    int genislik = 0;
    int id = 0;
    int yukseklik = 0;
};

class KameraSurucusu {
public:
    using Dinleyici = std::function<void(const QString &)>;

    virtual ~KameraSurucusu() = default;

    virtual QCoro::Task<QStringList> kameralar() = 0;
    virtual QCoro::Task<KameraAcilisi> ac(QString ad, KameraAyarlari ayarlar) = 0;
    // The camera's error and disconnect texts go to the listener until dinlemeyiBirak with the
    // number answered here.
    virtual int olaylariDinle(int id, Dinleyici dinleyici) = 0;
    virtual void dinlemeyiBirak(int abonelik) = 0;
    virtual QCoro::Task<> kayitBaslat(int id, QString yol) = 0;
    // The path of the file the facility actually wrote.
    virtual QCoro::Task<QString> kayitDurdur(int id) = 0;
    virtual QCoro::Task<> kapat(int id) = 0;
    // A live preview bound to the camera, owned by the caller; nullptr when there is none.
    virtual QWidget *onizleme(int id, QWidget *ust) = 0;
};

// Hata metni of a caught failure, for logs and the state's text.
QString surucuHatasi(std::exception_ptr e);

} // namespace tarvix
