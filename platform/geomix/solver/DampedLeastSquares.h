#pragma once
// The damped least-squares core of the model's solvers (mates of assemblies, constraints of
// sketches): finds the unknowns nearest their start that make every residual zero.
//
// A problem is a list of residual blocks, each reading a few unknowns; the Jacobian is taken by
// central differences block by block, so it is as sparse as the blocks are. Each step solves
// the damped normal equations (Levenberg-Marquardt); once the residuals vanish, minimum-norm
// steps measured from the start take back what the way there moved along motions that no
// residual restrains, so those stay put. The sparse systems are solved by Eigen's sparse LU.
#include <cstddef>
#include <functional>
#include <vector>

namespace solver {

struct ResidualBlock
{
    std::vector<std::size_t> unknowns; // indices of the unknowns it reads, in the order handed on
    std::size_t count = 0;             // residuals it gives
    // Writes `count` residuals from the values of its unknowns (in the order above).
    std::function<void(const double* values, double* residuals)> evaluate;
};

struct DampedLeastSquaresOptions
{
    double tolerance = 1e-9;   // largest residual counted as zero
    int maxIterations = 200;
};

struct DampedLeastSquaresResult
{
    bool converged = false;   // every residual within the tolerance
    double largestResidual = 0;
    int iterations = 0;
};

// Moves `x` (the start) to the solution. On failure `x` holds the best point found; callers
// that must not move on failure keep their own copy.
DampedLeastSquaresResult SolveDampedLeastSquares(std::vector<double>& x,
                                                 const std::vector<ResidualBlock>& blocks,
                                                 const DampedLeastSquaresOptions& options = {});

} // namespace solver
