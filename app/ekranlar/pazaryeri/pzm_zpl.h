#pragma once

// The marketplace's common shipping labels arrive from the server as ready ZPL; this prints them
// raw on this computer's thermal printer, past its driver, exactly as sent — after checking that
// each label is one plain label and holds nothing that would reconfigure the printer.

#include "app/yazdirma/windows_yazici.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace tarvix {

class Kapsayici;

// Every refusal and printing failure of the ZPL path: a Turkish text shown as it stands.
class PzmZplHatasi : public std::exception {
public:
    explicit PzmZplHatasi(QString mesaj) : mesaj_(std::move(mesaj)), utf8_(mesaj_.toStdString()) {}
    const QString &mesaj() const { return mesaj_; }
    QString metin() const { return mesaj_; }
    const char *what() const noexcept override { return utf8_.c_str(); }

private:
    QString mesaj_;
    std::string utf8_;
};

// One raw job to the printer: the printer system's own path through the printing layer.
QCoro::Task<> pzmHamYazdirWindows(QString yazici, QByteArray bytes, QString belgeAdi);

class PzmZplYazici {
public:
    using HamYazdir = std::function<QCoro::Task<>(QString yazici, QByteArray bytes, QString belgeAdi)>;
    using Listele = std::function<QList<YaziciBilgisi>()>;
    using DurumSor = std::function<QCoro::Task<std::optional<QString>>(QString yazici)>;

    static constexpr qsizetype kAzamiBayt = 2 * 1024 * 1024;
    static constexpr qsizetype kAzamiAd = 255;

    // Empty operations take the printing layer's.
    explicit PzmZplYazici(HamYazdir ham = {}, Listele listele = {}, DurumSor durum = {});

    // The bytes of one job for these labels, or PzmZplHatasi with the first problem.
    static QByteArray hazirla(const QString &yazici, const QList<QString> &etiketler);

    // Ends when the printer system has taken the whole job; fails only with PzmZplHatasi.
    QCoro::Task<> yazdir(QString yazici, QList<QString> etiketler,
                         QString belgeAdi = QStringLiteral("Trendyol ortak etiket")) const;
    QCoro::Task<> testBas(QString yazici) const;
    // The printers, the default first; empty when they cannot be listed.
    QList<YaziciBilgisi> yazicilar() const;

private:
    HamYazdir ham_;
    Listele listele_;
    DurumSor durum_;
};

inline constexpr const char *kPzmZplTestEtiketi = "^XA^FO40,40^A0N,36,36^FDTarvix ZPL test^FS^XZ";

// The process's one printer object with the printing layer's operations.
PzmZplYazici &pzmZplYaziciProvider(Kapsayici &kapsayici);

} // namespace tarvix
