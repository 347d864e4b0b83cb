#pragma once

// One invoice write run by a dialog: sent once under its request id, and, when its outcome is left
// open, checked by reading the server's state back. Never sent twice from here.

#include "app/ekranlar/fatura/fat_hata.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

// The text for an uncertain outcome by what the check read: true (done), false (not done), none
// (no check, or it failed).
QString fatBelirsizMetni(std::optional<bool> dogrulandi, const QString &olumlu = QStringLiteral("kaydedildi"),
                         const QString &olumsuz = QStringLiteral("kaydedilmedi"));

template <typename T> struct FatYazmaSonucu {
    std::optional<T> deger{};
    std::optional<FatHata> hata{};
    bool belirsiz = false;
    std::optional<bool> dogrulandi{}; // only meaningful while belirsiz

    // Done: no failure, or an open outcome that the check read as applied.
    bool tamam() const { return !hata || (belirsiz && dogrulandi == true); }
    QString belirsizMetni(const QString &olumlu = QStringLiteral("kaydedildi"),
                          const QString &olumsuz = QStringLiteral("kaydedilmedi")) const {
        return fatBelirsizMetni(dogrulandi, olumlu, olumsuz);
    }
};

template <typename T>
QCoro::Task<FatYazmaSonucu<T>> fatYazmaCalistir(std::function<QCoro::Task<T>(QString)> eylem, QString kimlik,
                                                std::function<QCoro::Task<bool>()> dogrula = {}) {
    std::exception_ptr ham;
    try {
        T deger = co_await eylem(kimlik);
        FatYazmaSonucu<T> sonuc;
        sonuc.deger.emplace(std::move(deger));
        co_return sonuc;
    } catch (...) {
        ham = std::current_exception();
    }
    FatYazmaSonucu<T> sonuc;
    sonuc.hata.emplace(FatHata::den(ham));
    if (!sonuc.hata->belirsiz())
        co_return sonuc;
    sonuc.belirsiz = true;
    if (dogrula) {
        try {
            sonuc.dogrulandi = co_await dogrula();
        } catch (...) {
            sonuc.dogrulandi.reset();
        }
    }
    co_return sonuc;
}

// A write with the read-back that settles its open outcome (none: an open outcome stays open).
template <typename T> struct FatDenetliYazma {
    std::function<QCoro::Task<T>(QString)> yaz;
    std::function<QCoro::Task<bool>()> dogrula{};
};

template <typename T>
QCoro::Task<FatYazmaSonucu<T>> fatYazmaCalistir(FatDenetliYazma<T> yazma, QString kimlik) {
    return fatYazmaCalistir<T>(std::move(yazma.yaz), std::move(kimlik), std::move(yazma.dogrula));
}

// The write as an editor's one save runs it (FormKaydi<FatYazmaSonucu<T>, FatHata>): done, an open
// outcome the read-back found applied included, it is the result; refused or still open it is
// thrown as the module's record, for the save to show. son keeps the whole outcome, which words
// an open one by what the read-back found.
template <typename T>
QCoro::Task<std::optional<FatYazmaSonucu<T>>>
fatFormYazmasi(FatDenetliYazma<T> yazma, QString kimlik,
               std::shared_ptr<std::optional<FatYazmaSonucu<T>>> son) {
    QCoro::Task<FatYazmaSonucu<T>> gorev = fatYazmaCalistir<T>(std::move(yazma), std::move(kimlik));
    FatYazmaSonucu<T> s = co_await std::move(gorev);
    *son = s;
    if (!s.tamam())
        throw *s.hata;
    co_return s;
}

} // namespace tarvix
